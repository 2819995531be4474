#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Skeleton/SkeletonGraphic.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/AbstractSpineDataProvider.h"

namespace game {

// The data provider of a skeleton drawn as a UI element. Every start rebuilds its skeleton and state, so each
// start begins from a fresh skeleton.
class SpineGraphicDataProvider : public AbstractSpineDataProvider {
public:
    // Scene values
    engine::WeakRef<engine::SkeletonGraphic> RootSkeletonGraphic;
    std::vector<AnimationReference> AnimationReferences;

    // Rebuilds the skeleton and its state, dropping the old entries and their handlers.
    void InitializeData() override;
    const engine::AnimationReference* GetCurrentState() const override;
    engine::AnimationState& ReferenseState() override;
};

}  // namespace game
