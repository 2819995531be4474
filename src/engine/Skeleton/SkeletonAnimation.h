#pragma once

#include <string>

#include "engine/Render/Renderer.h"
#include "engine/Skeleton/SkeletonData.h"
#include "engine/Skeleton/SkeletonInstance.h"

namespace engine {

// A skeleton in the 2D world, drawn as one renderer with the component's sorting layer and order. Its animation state
// updates in the animation phase while the component is active and enabled.
class SkeletonAnimation : public Renderer {
public:
    // Scene values
    SkeletonDataPtr SkeletonDataAsset;
    std::string InitialSkinName;  // empty: the data's "default" skin

    // Builds once; later calls without `overwrite` do nothing. With it, the skeleton and the state are rebuilt,
    // silently dropping the old entries and their handlers. Throws SkeletonError without data or for an initial skin
    // the data lacks.
    void Initialize(bool overwrite);
    bool IsValid() const { return _instance.IsBuilt(); }
    // Built on first use; valid until the next rebuild.
    engine::Skeleton& Skeleton();
    engine::AnimationState& AnimationState();
    // The skeleton's colour; its alpha multiplies every slot.
    engine::Color GetColor() { return Skeleton().Color(); }
    void SetColor(engine::Color color) { Skeleton().SetColor(color); }

    void Awake() override;
    // Skeleton units are pixels: 100 make one unit of the object's local space.
    engine::Bounds Bounds() const override;
    void Draw(DrawList& out) const override;

private:
    SkeletonInstance _instance;
};

}  // namespace engine
