/*
 * Runs the water stage of the body wash, whose goal is a count of living microbes rather than of
 * rinsed points. SetWaterPistolItem spawns the microbes before CompleteLogic watches them and
 * takes their number as the count. EndMicrobe lowers it with each death, and at zero fades the
 * points and goes on to EndPistol. Gone, called back when the pistol has left, ends the step.
 */
#include "game/stations/cleaning/wash/WaterWashPistolItemComponent.h"

#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EarlierStageLook.h"
#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"
#include "game/stations/cleaning/WeakHandler.h"
#include "game/stations/cleaning/wash/BrushItemComponent.h"

namespace game {

void WaterWashPistolItemComponent::SetWaterPistolItem() {
    BeginStage();
    SpawnMicrobe();
    SetPistol(WeakHandler(*this, &WaterWashPistolItemComponent::Arrived));
    SetWaterLine();
    SetEffect();
    CompleteLogic();
}

// The count is of the picked microbes; each of them reports its death here.
void WaterWashPistolItemComponent::CompleteLogic() {
    const BrushItemComponent* brush = Stage<BrushItemComponent>();
    // Without a played brush stage the points first get the soapy look, so the jet has something
    // to rinse.
    bool brushed = brush && brush->Play;
    for (const auto& ref : CarPart<ECreatStagePointComponent>().FoamPoints) {
        EFoamPointComponent* point = ref.Get();
        if (!point) continue;
        if (!brushed) ShowEarlierStageLook(*point, DrawOne(_foamSprite), FoamType::Brush, kBodyStandaloneScale);
        _pointList.emplace_back(point);
    }
    _complete = WatchMicrobes(MicrobeType::Wash, WeakHandler(*this, &WaterWashPistolItemComponent::EndMicrobe));
}

void WaterWashPistolItemComponent::Arrived() {
    VoiceBegine("WaterWash", VoiceKey::murkosh_water_tutorial);
    SetPulsar();
}

// A replacement takes the dead microbe's place in the count.
void WaterWashPistolItemComponent::EndMicrobe() {
    // With three alive, a death that is replaced takes the count 3, 2, 3; one that is not leaves
    // 2. Testing for zero before the replacement is counted would end the stage too early.
    _complete -= 1;
    if (Replaced<SubWashMicrobeLogicComponent>(WeakHandler(*this, &WaterWashPistolItemComponent::EndMicrobe))) {
        _complete += 1;
    }
    if (_complete != 0) return;
    for (const auto& ref : _pointList) {
        if (EFoamPointComponent* point = ref.Get()) point->ColorFade(FoamType::None, false);
    }
    EndPistol();
}

void WaterWashPistolItemComponent::EndPistol() {
    FireComplete();
    auto* car = dynamic_cast<EntityBaseModel*>(Module().Model.Get());
    if (auto* effects = car ? car->GetEntityComponent<EEffectFinalComponent>() : nullptr) {
        effects->EffectPlay(EffectType::Wash);
    }
    StopJet();
    AudioSystemProvider* audio = Audio();
    // The length of the praise is handed to EndWaterPistol, so the voice can finish before the
    // step ends; without audio it is 0.
    float praise = audio ? audio->PlaySuccessVoiceReturn(1) : 0;
    StageSettings(Module()).DisableBackButton();
    EndWaterPistol(WeakHandler(*this, &WaterWashPistolItemComponent::Gone), praise);
}

void WaterWashPistolItemComponent::Gone() {
    ClearTargets();
    CompleteComponentLogic();
}

void WaterWashPistolItemComponent::SpawnMicrobe() {
    SpawnMicrobesOnce<SubWashMicrobeLogicComponent>();
}

}  // namespace game
