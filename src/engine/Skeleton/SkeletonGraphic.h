#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/SkeletonInstance.h"

namespace engine {

// A skeleton drawn as a UI element, inside its canvas in hierarchy order. Its animation state updates in the animation
// phase while the component is active and enabled.
class SkeletonGraphic : public Component {
public:
    // Scene values
    SkeletonDataPtr SkeletonDataAsset;
    std::string InitialSkinName;  // empty: the data's "default" skin

    // `Initialize(true)` rebuilds the skeleton and the animation state at every call, silently dropping the old entries
    // and their handlers. Throws SkeletonError without data or for an initial skin the data lacks.
    void Initialize(bool overwrite);
    bool IsValid() const { return _instance.IsBuilt(); }
    // Built on first use; valid until the next rebuild.
    engine::Skeleton& Skeleton();
    engine::AnimationState& AnimationState();
    // The skeleton's colour; its alpha multiplies every slot.
    engine::Color Color() { return Skeleton().Color(); }
    void SetColor(engine::Color color) { Skeleton().SetColor(color); }

    void Awake() override;

private:
    SkeletonInstance _instance;
};

}  // namespace engine
