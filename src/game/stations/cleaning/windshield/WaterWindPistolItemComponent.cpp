/*
 * Runs the windshield's water stage, whose goal joins two counts: microbes alive and points
 * rinsed. SetWaterPistolItem sees to the dirt and the microbes first, as CompleteLogic and
 * FadeDirt then work on what is there. EndMicrobe and EndPoint each change one count and call
 * TestGoal, so the stage can end on either kind of event. From the goal the path runs through
 * EndPistol to Gone, which clears up and passes the step's end to the wiper finale.
 */
#include "game/stations/cleaning/windshield/WaterWindPistolItemComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EarlierStageLook.h"
#include "game/stations/cleaning/SubWindDirtSpawnComponent.h"
#include "game/stations/cleaning/SubWindMicrobeLogicComponent.h"
#include "game/stations/cleaning/SubWiperFinalComponent.h"
#include "game/stations/cleaning/WeakHandler.h"
#include "game/stations/cleaning/windshield/BubbleWindPistolItemComponent.h"

namespace game {

void WaterWindPistolItemComponent::Initialize(AbstractModuleModel* module) {
    WashStageComponent::Initialize(module);
    if (auto* dirt = FindPart<SubWindDirtSpawnComponent>(); dirt && dirt->IsUsed) dirt->StartModule();
}

void WaterWindPistolItemComponent::SetWaterPistolItem() {
    BeginStage();
    SetDirt();
    SpawnMicrobe();
    SetPistol(WeakHandler(*this, &WaterWindPistolItemComponent::Arrived));
    SetWaterLine();
    SetEffect();
    CompleteLogic();
    FadeDirt();
}

void WaterWindPistolItemComponent::SetDirt() {
    const BubbleWindPistolItemComponent* foam = Stage<BubbleWindPistolItemComponent>();
    // A foam stage that has played has already laid the dirt, so it is not laid a second time.
    if (foam && foam->Play) return;
    if (auto* dirt = FindPart<SubWindDirtSpawnComponent>()) dirt->SetDirt();
}

void WaterWindPistolItemComponent::SpawnMicrobe() {
    SpawnMicrobesOnce<SubWindMicrobeLogicComponent>();
}

void WaterWindPistolItemComponent::FadeDirt() {
    if (auto* dirt = FindPart<SubWindDirtSpawnComponent>()) dirt->FadeDirt();
}

void WaterWindPistolItemComponent::Arrived() {
    VoiceBegine("WaterWind", VoiceKey::murkosh_water_tutorial);
    SetPulsar();
}

// The microbes are counted and watched; every point reports its first rinse.
void WaterWindPistolItemComponent::CompleteLogic() {
    const BubbleWindPistolItemComponent* foam = Stage<BubbleWindPistolItemComponent>();
    bool foamed = foam && foam->Play;
    for (const auto& ref : CarPart<ECreatStagePointComponent>().WindShieldPoints) {
        EFoamPointComponent* point = ref.Get();
        if (!point) continue;
        if (!foamed) ShowEarlierStageLook(*point, DrawOne(_bubbleSprite), FoamType::Bubble, kStandaloneScale);
        _pointList.emplace_back(point);
    }
    // The number of watched microbes becomes the count, so they must have been spawned before this
    // line.
    _complete = WatchMicrobes(MicrobeType::WindShield, WeakHandler(*this, &WaterWindPistolItemComponent::EndMicrobe));
    for (const auto& ref : _pointList) {
        EFoamPointComponent* point = ref.Get();
        point->Radiator = true;
        point->SetAction(WeakHandler(*this, &WaterWindPistolItemComponent::EndPoint));
    }
    _pointComplete = 0;
}

// A replacement takes the dead microbe's place in the count.
void WaterWindPistolItemComponent::EndMicrobe() {
    // The replacement is counted before the goal is tested: with one alive the count goes 1, 0, 1,
    // and the stage stays open.
    _complete -= 1;
    if (Replaced<SubWindMicrobeLogicComponent>(WeakHandler(*this, &WaterWindPistolItemComponent::EndMicrobe))) {
        _complete += 1;
    }
    TestGoal();
}

void WaterWindPistolItemComponent::EndPoint() {
    _pointComplete += 1;
    TestGoal();
}

// With no points there is nothing left to rinse.
void WaterWindPistolItemComponent::TestGoal() {
    // Living microbes hold the stage open however many points are rinsed.
    if (_complete != 0) return;
    // The threshold is compared with a share from 0 to 1, not a percentage: with 10 points and a
    // threshold of 0.8, 7 rinsed give 0.7 and the stage goes on, while 8 are enough. The casts
    // avoid integer division, which would give 0 until the last point.
    float share = _pointList.empty() ? 1 : static_cast<float>(_pointComplete) / static_cast<float>(_pointList.size());
    if (share < _persentComplite) return;
    for (const auto& ref : _pointList) {
        if (EFoamPointComponent* point = ref.Get()) point->ColorFade(FoamType::None, false);
    }
    if (auto* dirt = FindPart<SubWindDirtSpawnComponent>()) dirt->EndDirt();
    EndPistol();
}

void WaterWindPistolItemComponent::EndPistol() {
    FireComplete();
    StopJet();
    if (AudioSystemProvider* audio = Audio()) audio->PlaySuccessVoice(1);
    EndWaterPistol(WeakHandler(*this, &WaterWindPistolItemComponent::Gone), 0);
}

void WaterWindPistolItemComponent::Gone() {
    ClearTargets();
    if (auto* dirt = FindPart<SubWindDirtSpawnComponent>()) dirt->ClearDirt();
    StageSettings(Module()).DisableBackButton();
    auto done = WeakHandler(*this, &WaterWindPistolItemComponent::CompleteComponentLogic);
    // The finale ends the step when it is there; without one the handler is called at once, or the
    // step would stay open.
    if (auto* finale = FindPart<SubWiperFinalComponent>()) {
        finale->SetWiperAnimation(std::move(done));
    } else {
        done();
    }
}

}  // namespace game
