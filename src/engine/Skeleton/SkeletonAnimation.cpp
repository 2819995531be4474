/*
 * Ties a skeleton instance to a scene object. It is registered on Awake and built there or on
 * first access, and its regions are measured and drawn through the object's transform. Bounds and
 * Draw never build it, so before that the bounds stay at the object's position and nothing is
 * drawn.
 */
#include "engine/Skeleton/SkeletonAnimation.h"

#include "engine/Core/Transform.h"
#include "engine/Skeleton/SkeletonDrawing.h"
#include "engine/Skeleton/SkeletonSystem.h"

namespace engine {

void SkeletonAnimation::Initialize(bool overwrite) {
    _instance.Initialize(SkeletonDataAsset, InitialSkinName, WeakRef<Component>(this), overwrite);
}

engine::Skeleton& SkeletonAnimation::Skeleton() {
    Initialize(false);
    return _instance.Skeleton();
}

engine::AnimationState& SkeletonAnimation::AnimationState() {
    Initialize(false);
    return _instance.AnimationState();
}

void SkeletonAnimation::Awake() {
    GetEngine().Get<SkeletonSystem>().Register(*this, _instance);
    // Without data Initialize would throw, so building is left to a later call, after the data has
    // been set.
    if (SkeletonDataAsset) Initialize(false);
}

namespace {
constexpr float kUnitsPerPixel = 0.01f;
}

engine::Bounds SkeletonAnimation::Bounds() const {
    const Transform& t = GetTransform();
    engine::Bounds box{t.Position(), {}};
    if (!_instance.IsBuilt()) return box;
    bool first = true;
    SkeletonDrawing::ForEachRegion(_instance.Skeleton(), kUnitsPerPixel, Color::White(),
                                   [&](const RegionAttachment&, const Vec2(&corners)[4], Color) {
                                       for (const Vec2& c : corners) {
                                           Vec3 p = t.TransformPoint({c.x, c.y, 0});
                                           // The first corner replaces the starting box, which
                                           // would otherwise pull the object's position into the
                                           // bounds even when no region covers it.
                                           if (first) box = {p, {}};
                                           box.Encapsulate(p);
                                           first = false;
                                       }
                                   });
    return box;
}

void SkeletonAnimation::Draw(DrawList& out) const {
    if (_instance.IsBuilt())
        SkeletonDrawing::Draw(_instance.Skeleton(), GetTransform(), kUnitsPerPixel, Color::White(), out);
}

}  // namespace engine
