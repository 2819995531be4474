/*
 * Ties a skeleton instance to a UI element. Awake registers the instance for updates and builds it
 * when data is set, while the accessors build it on demand.
 */
#include "engine/Skeleton/SkeletonGraphic.h"

#include "engine/Skeleton/SkeletonDrawing.h"
#include "engine/Skeleton/SkeletonSystem.h"

namespace engine {

void SkeletonGraphic::Initialize(bool overwrite) {
    _instance.Initialize(SkeletonDataAsset, InitialSkinName, WeakRef<Component>(this), overwrite);
}

engine::Skeleton& SkeletonGraphic::Skeleton() {
    Initialize(false);
    return _instance.Skeleton();
}

engine::AnimationState& SkeletonGraphic::AnimationState() {
    Initialize(false);
    return _instance.AnimationState();
}

void SkeletonGraphic::Awake() {
    GetEngine().Get<SkeletonSystem>().Register(*this, _instance);
    if (SkeletonDataAsset) Initialize(false);
}

void SkeletonGraphic::DrawUi(DrawList& out, const UiDrawContext& ctx) const {
    // Drawing is const and does not build, so nothing appears until the skeleton has been
    // initialized.
    if (_instance.IsBuilt()) SkeletonDrawing::Draw(_instance.Skeleton(), GetTransform(), 1.0f, DrawColor(ctx), out);
}

}  // namespace engine
