#include "engine/Skeleton/SkeletonAnimation.h"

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

}  // namespace engine
