/*
 * Applies a composed skin to a UI skeleton, reached through a weak reference that must be set.
 */
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinGraphicProvider.h"

#include <stdexcept>

namespace game {

void SkinGraphicProvider::ReloadSkin(engine::SkinPtr skin) {
    engine::Skeleton& skeleton = TargetSkeleton();
    skeleton.SetSkin(std::move(skin));
    // Slots would keep attachments of the previous skin without this reset.
    skeleton.SetSlotsToSetupPose();
}

engine::Skeleton& SkinGraphicProvider::TargetSkeleton() {
    engine::SkeletonGraphic* root = RootSkeleton.Get();
    if (!root) throw std::runtime_error("The skin provider has no skeleton");
    return root->Skeleton();
}

}  // namespace game
