/*
 * Lists the radiator wash's three stages for the shared idle tutor, each with its line name, voice
 * key and drag reference. The two carried tools also pass a callback that puts on their ghost
 * hose; the water stage passes none, so it leaves the hose set alone.
 */
#include "game/stations/cleaning/radiator/RadiatorTutorComponent.h"

#include "game/stations/cleaning/radiator/BubbleRadiatorPistolItemComponent.h"
#include "game/stations/cleaning/radiator/CompressedAirGunComponent.h"
#include "game/stations/cleaning/radiator/WaterRadiatorPistolItemComponent.h"
#include "game/visit/Hose/SubTutorHoseRender.h"

namespace game {

RadiatorTutorComponent::RadiatorTutorComponent() {
    DeclareStages({
        CarriedToolStage<CompressedAirGunComponent>("CompressRadiator", VoiceKey::murkosh_radiator_fan, _dragAirGun,
                                                    [this] { SetStageHose(); }),
        CarriedToolStage<BubbleRadiatorPistolItemComponent>("BubbleRadiator", VoiceKey::murkosh_radiator_foam,
                                                            _dragBubble, [this] { SetStageHose(); }),
        WaterStage<WaterRadiatorPistolItemComponent>("WaterRadiator", VoiceKey::murkosh_radiator_clean, _dragPistol,
                                                     std::nullopt),
    });
}

void RadiatorTutorComponent::SetStageHose() {
    // The stage type is read when the callback runs, which lets one method serve both tools.
    // Without a hose set nothing happens.
    if (auto* hoses = Part<SubTutorHoseRender>()) hoses->SetHose(StageType());
}

}  // namespace game
