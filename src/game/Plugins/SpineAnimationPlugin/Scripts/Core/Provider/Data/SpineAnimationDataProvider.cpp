/*
 * Connects a launcher to a world skeleton: set-up and state access go to the skeleton, while the
 * name lookup uses only the provider's own table.
 */
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineAnimationDataProvider.h"

#include <stdexcept>

namespace game {

namespace {

// Resolved anew on each call, so a missing skeleton throws instead of being dereferenced.
engine::SkeletonAnimation& Require(const engine::WeakRef<engine::SkeletonAnimation>& skeleton) {
    engine::SkeletonAnimation* s = skeleton.Get();
    if (!s) throw std::runtime_error("The data provider has no skeleton");
    return *s;
}

}  // namespace

void SpineAnimationDataProvider::InitializeData() {
    // False means no rebuild, so an existing state and its tracks survive.
    Require(RootSkeletonAnimation).Initialize(false);
}

const engine::AnimationReference* SpineAnimationDataProvider::GetCurrentState() const {
    return FindReference(AnimationReferences, AnimationReferenceName);
}

engine::AnimationState& SpineAnimationDataProvider::ReferenseState() {
    return Require(RootSkeletonAnimation).AnimationState();
}

}  // namespace game
