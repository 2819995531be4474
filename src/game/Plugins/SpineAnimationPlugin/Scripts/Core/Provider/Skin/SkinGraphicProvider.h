#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Skeleton/SkeletonGraphic.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Skin/SkinProviderBase.h"

namespace game {

// The skin provider of a skeleton drawn as a UI element.
class SkinGraphicProvider : public SkinProviderBase {
public:
    // Scene values
    engine::WeakRef<engine::SkeletonGraphic> RootSkeleton;

    // Sets the skin and puts every slot in its setup pose.
    void ReloadSkin(engine::SkinPtr skin) override;

protected:
    engine::Skeleton& TargetSkeleton() override;
};

}  // namespace game
