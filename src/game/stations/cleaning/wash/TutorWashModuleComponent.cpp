/*
 * Declares the idle tutor's stages for the body wash, each tied to its tool stage, voice line and
 * drag reference.
 */
#include "game/stations/cleaning/wash/TutorWashModuleComponent.h"

#include "game/stations/cleaning/wash/BrushItemComponent.h"
#include "game/stations/cleaning/wash/BubbleWashPistolItemComponent.h"
#include "game/stations/cleaning/wash/WaterWashPistolItemComponent.h"

namespace game {

TutorWashModuleComponent::TutorWashModuleComponent() {
    // SetTutor passes the enum's value on as the stage number, so this order has to agree with
    // WashModuleComponentType.
    DeclareStages({
        CarriedToolStage<BubbleWashPistolItemComponent>("BubbleWash", VoiceKey::murkosh_foam, _dragBubble,
                                                        [this] { SetHose(); }),
        BrushStage<BrushItemComponent>("BrushWash", VoiceKey::murkosh_brush, _dragBrush),
        WaterStage<WaterWashPistolItemComponent>("WaterWash", VoiceKey::murkosh_water, _dragPistol, MicrobeType::Wash),
    });
}

}  // namespace game
