/*
 * Applies a composed skin to a world skeleton, reached through a weak reference that must be set.
 */
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinAnimationProvider.h"

#include <stdexcept>

namespace game {

void SkinAnimationProvider::ReloadSkin(engine::SkinPtr skin) {
    engine::Skeleton& skeleton = TargetSkeleton();
    skeleton.SetSkin(std::move(skin));
    // Comes after SetSkin because the setup pose takes its attachments from the current skin.
    skeleton.SetSlotsToSetupPose();
    skeleton.UpdateCache();
}

engine::Skeleton& SkinAnimationProvider::TargetSkeleton() {
    engine::SkeletonAnimation* root = RootSkeleton.Get();
    if (!root) throw std::runtime_error("The skin provider has no skeleton");
    return root->Skeleton();
}

}  // namespace game
