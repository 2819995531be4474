/*
 * Plays the water stage as a chain of callbacks. SetWaterPistolItem prepares the tools and points,
 * Arrived follows the pistol's entry, EndBubble counts the rinsed points, and at the goal
 * EndPistol sends the pistol away; Gone then starts the closing animation, whose end completes the
 * step. The links are weak handlers, so the chain simply stops if the stage is destroyed. Whether
 * the earlier stages were played decides how the radiator looks at the start.
 */
#include "game/stations/cleaning/radiator/WaterRadiatorPistolItemComponent.h"

#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EarlierStageLook.h"
#include "game/stations/cleaning/SubRadiatorDirtSpawnComponent.h"
#include "game/stations/cleaning/WeakHandler.h"
#include "game/stations/cleaning/radiator/BubbleRadiatorPistolItemComponent.h"
#include "game/stations/cleaning/radiator/CompressedAirGunComponent.h"

namespace game {

void WaterRadiatorPistolItemComponent::SetWaterPistolItem() {
    BeginStage();
    // Kept as a weak reference because Arrived uses it later, when the radiator part may no longer
    // exist.
    _radiator = &CarPart<ERadiatorAnimationComponent>();
    SetPistol(WeakHandler(*this, &WaterRadiatorPistolItemComponent::Arrived));
    SetWaterLine();
    SetEffect();
    CompleteLogic();
    FadeDirt();
}

// The radiator shows clean behind the foam that still covers it.
void WaterRadiatorPistolItemComponent::Arrived() {
    VoiceBegine("WaterRadiator", VoiceKey::murkosh_radiator_clean_tutor);
    // The pulse waits for the pistol's arrival, unlike in the air-gun stage, which starts it
    // during set-up.
    SetPulsar();
    if (ERadiatorAnimationComponent* radiator = _radiator.Get()) radiator->SetRadiator(RadiatorType::Clear);
}

// Each point's first rinse is a hit.
void WaterRadiatorPistolItemComponent::CompleteLogic() {
    const auto& points = CarPart<ECreatStagePointComponent>().RadiatorFoamPoints;
    _complete = 0;
    SetGoal(points.size());
    const BubbleRadiatorPistolItemComponent* foam = Stage<BubbleRadiatorPistolItemComponent>();
    // A foam stage that is absent and one that was not played are treated alike: the points get
    // their foam here.
    bool foamed = foam && foam->Play;
    for (const auto& ref : points) {
        EFoamPointComponent* point = ref.Get();
        if (!point) continue;
        if (!foamed) ShowEarlierStageLook(*point, DrawOne(_foamSprite), FoamType::Bubble, kStandaloneScale);
        point->Init(WeakHandler(*this, &WaterRadiatorPistolItemComponent::EndBubble), nullptr);
        point->Radiator = true;
        _pointList.emplace_back(point);
    }
}

void WaterRadiatorPistolItemComponent::FadeDirt() {
    const CompressedAirGunComponent* airGun = Stage<CompressedAirGunComponent>();
    const BubbleRadiatorPistolItemComponent* foam = Stage<BubbleRadiatorPistolItemComponent>();
    // The dirt is left alone only if both earlier stages were played. With the air gun played and
    // the foam skipped, for example, the call below still runs.
    if (airGun && airGun->Play && foam && foam->Play) return;
    if (auto* dirt = FindPart<SubRadiatorDirtSpawnComponent>()) dirt->FadeDirt();
}

void WaterRadiatorPistolItemComponent::EndBubble() {
    if (!CountHit(_complete)) return;
    for (const auto& ref : _pointList) {
        // Goes over all live points and not just the rinsed ones, so those left at the goal lose
        // their foam too.
        if (EFoamPointComponent* point = ref.Get()) point->ColorFade(FoamType::None, false);
    }
    FireComplete();
    EndPistol();
}

void WaterRadiatorPistolItemComponent::EndPistol() {
    StopJet();
    if (auto* dirt = FindPart<SubRadiatorDirtSpawnComponent>()) dirt->EndDirt();
    if (AudioSystemProvider* audio = Audio()) audio->PlaySuccessVoice(1);
    // A wait of 0 adds nothing to the pistol's 1.1 s departure, so Gone follows directly after it.
    EndWaterPistol(WeakHandler(*this, &WaterRadiatorPistolItemComponent::Gone), 0);
}

void WaterRadiatorPistolItemComponent::Gone() {
    ClearTargets();
    if (auto* dirt = FindPart<SubRadiatorDirtSpawnComponent>()) dirt->ClearDirt();
    CarPart<EEffectFinalComponent>().EffectPlay(EffectType::Radiator);
    // Switched off before the closing animation starts, so the back button is disabled while it
    // plays.
    StageSettings(Module()).DisableBackButton();
    CarPart<ERadiatorAnimationComponent>().FinalAnimation(
        WeakHandler(*this, &WaterRadiatorPistolItemComponent::CompleteComponentLogic));
}

}  // namespace game
