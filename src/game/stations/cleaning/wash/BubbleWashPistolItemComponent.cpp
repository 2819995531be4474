/*
 * Supplies FoamPistolStage with what is particular to the body wash: the first-time line, the wash
 * microbes and the list of foam points.
 */
#include "game/stations/cleaning/wash/BubbleWashPistolItemComponent.h"

#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"

namespace game {

void BubbleWashPistolItemComponent::VoiceBegin() {
    VoiceBegine("BubbleWash", VoiceKey::murkosh_foam_tutor);
}

void BubbleWashPistolItemComponent::MicrobeSpawn() {
    SpawnMicrobesOnce<SubWashMicrobeLogicComponent>();
}

void BubbleWashPistolItemComponent::MicrobeStop() {
    // A stage without the microbe part has nothing to stop, so null is skipped.
    if (auto* microbes = FindPart<SubWashMicrobeLogicComponent>()) microbes->MicrobeStop();
}

const ECreatStagePointComponent::PointList& BubbleWashPistolItemComponent::Points() const {
    return CarPart<ECreatStagePointComponent>().FoamPoints;
}

}  // namespace game
