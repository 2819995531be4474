/*
 * Declares the tutor's foam and water stages, each with its voice line and drag reference.
 */
#include "game/stations/cleaning/windshield/WindTutorComponent.h"

#include "game/stations/cleaning/windshield/BubbleWindPistolItemComponent.h"
#include "game/stations/cleaning/windshield/WaterWindPistolItemComponent.h"

namespace game {

WindTutorComponent::WindTutorComponent() {
    // SetTutor passes the WindModuleType value on as the stage number, so the order here has to
    // follow that enum.
    DeclareStages({
        CarriedToolStage<BubbleWindPistolItemComponent>("BubbleWind", VoiceKey::murkosh_foam_windschield, _dragBubble,
                                                        [this] { SetHose(); }),
        WaterStage<WaterWindPistolItemComponent>("WaterWind", VoiceKey::murkosh_foam_washoff, _dragPistol,
                                                 MicrobeType::WindShield),
    });
}

}  // namespace game
