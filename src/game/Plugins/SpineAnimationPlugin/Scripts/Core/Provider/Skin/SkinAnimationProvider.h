#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinProviderBase.h"

namespace game {

// The skin provider of a skeleton in the 2D world.
class SkinAnimationProvider : public SkinProviderBase {
public:
    // Scene values
    engine::WeakRef<engine::SkeletonAnimation> RootSkeleton;

    // Sets the skin, puts every slot in its setup pose, then updates the skeleton's cache.
    void ReloadSkin(engine::SkinPtr skin) override;

protected:
    engine::Skeleton& TargetSkeleton() override;
};

}  // namespace game
