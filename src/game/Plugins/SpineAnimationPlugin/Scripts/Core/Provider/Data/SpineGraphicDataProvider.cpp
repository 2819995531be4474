/*
 * Connects the animation code to a skeleton drawn in the UI: it rebuilds that skeleton, hands out
 * its animation state and looks up the selected reference. The two calls that touch the skeleton
 * share one null check.
 */
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/SpineGraphicDataProvider.h"

#include <stdexcept>

namespace game {

namespace {

engine::SkeletonGraphic& Require(const engine::WeakRef<engine::SkeletonGraphic>& skeleton) {
    engine::SkeletonGraphic* s = skeleton.Get();
    if (!s) throw std::runtime_error("The data provider has no skeleton");
    return *s;
}

}  // namespace

void SpineGraphicDataProvider::InitializeData() {
    Require(RootSkeletonGraphic).Initialize(true);
}

// Needs only the list and the name, so it does not check the skeleton.
const engine::AnimationReference* SpineGraphicDataProvider::GetCurrentState() const {
    return FindReference(AnimationReferences, AnimationReferenceName);
}

engine::AnimationState& SpineGraphicDataProvider::ReferenseState() {
    return Require(RootSkeletonGraphic).AnimationState();
}

}  // namespace game
