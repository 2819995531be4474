#include "engine/Skeleton/SkeletonAnimation.h"

#include "engine/Render/SpriteCatalog.h"
#include "engine/Skeleton/SkeletonDraw.h"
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
    if (SkeletonDataAsset) Initialize(false);
}

engine::Bounds SkeletonAnimation::Bounds() const {
    if (!_instance.IsBuilt()) return Renderer::Bounds();
    return SkeletonDraw::Bounds(_instance.Skeleton(), GetTransform());
}

void SkeletonAnimation::Draw(DrawList& out) const {
    if (!_instance.IsBuilt()) return;
    SkeletonDraw::Draw(_instance.Skeleton(), GetTransform(), SpriteCatalog::Of(GetEngine()), out);
}

}  // namespace engine
