#pragma once

#include <string>

#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/SkeletonInstance.h"
#include "engine/Ui/Graphic.h"

namespace engine {

// A skeleton drawn as a UI element, inside its canvas in hierarchy order. Its animation state updates in the animation
// phase while the component is active and enabled.
class SkeletonGraphic : public Graphic {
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
    // GetColor/SetColor are the graphic's colour: they survive rebuilds and multiply the skeleton's own colour.

    void Awake() override;
    // Skeleton units are canvas units, drawn in the object's local space.
    void DrawUi(DrawList& out, const UiDrawContext& ctx) const override;

private:
    SkeletonInstance _instance;
};

}  // namespace engine
