#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Skeleton/SkeletonAnimation.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/AbstractSpineDataProvider.h"

namespace game {

// The data provider of a skeleton in the 2D world. Its skeleton is built once and kept across starts.
class SpineAnimationDataProvider : public AbstractSpineDataProvider {
public:
    // Scene values
    engine::WeakRef<engine::SkeletonAnimation> RootSkeletonAnimation;
    std::vector<AnimationReference> AnimationReferences;

    // Builds the skeleton and its state the first time; does nothing once they exist.
    void InitializeData() override;
    const engine::AnimationReference* GetCurrentState() const override;
    engine::AnimationState& ReferenseState() override;
};

}  // namespace game
