/*
 * Supplies the shared foam stage with the car's radiator foam points and the voice line for its
 * Arrived hook.
 */
#include "game/stations/cleaning/radiator/BubbleRadiatorPistolItemComponent.h"

namespace game {

const ECreatStagePointComponent::PointList& BubbleRadiatorPistolItemComponent::Points() const {
    return CarPart<ECreatStagePointComponent>().RadiatorFoamPoints;
}

void BubbleRadiatorPistolItemComponent::Arrived() {
    VoiceBegine("BubbleRadiator", VoiceKey::murkosh_foam_tutor);
}

}  // namespace game
