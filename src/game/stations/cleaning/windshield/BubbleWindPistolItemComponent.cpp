/*
 * Fills in what differs for the windshield in FoamPistolStage: its microbes, its points, its
 * first-time line and the dirt, which AfterStart lays out through SetDirt.
 */
#include "game/stations/cleaning/windshield/BubbleWindPistolItemComponent.h"

#include "game/stations/cleaning/SubWindDirtSpawnComponent.h"
#include "game/stations/cleaning/SubWindMicrobeLogicComponent.h"

namespace game {

void BubbleWindPistolItemComponent::MicrobeSpawn() {
    SpawnMicrobesOnce<SubWindMicrobeLogicComponent>();
}

void BubbleWindPistolItemComponent::MicrobeStop() {
    if (auto* microbes = FindPart<SubWindMicrobeLogicComponent>()) microbes->MicrobeStop();
}

void BubbleWindPistolItemComponent::SetDirt() {
    // The dirt part is optional: without it the stage runs with no dirt laid.
    if (auto* dirt = FindPart<SubWindDirtSpawnComponent>()) dirt->SetDirt();
}

const ECreatStagePointComponent::PointList& BubbleWindPistolItemComponent::Points() const {
    return CarPart<ECreatStagePointComponent>().WindShieldPoints;
}

void BubbleWindPistolItemComponent::Arrived() {
    VoiceBegine("BubbleWind", VoiceKey::murkosh_foam_tutor);
}

}  // namespace game
