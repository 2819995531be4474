/*
 * Runs one step in which broken gears are dragged into a chest, using event hooks and a countdown.
 * SetBrokenGears hooks the gears first and then sends the chest in, whose arrival triggers the
 * tutorial voice. Each landing calls EndGears, which lowers _complete; at zero the hooks go,
 * OnComplete is raised and the chest is sent out, and ChestGone closes the step. The gear set
 * belongs to the car, so what is hooked here has to be unhooked before the step lets go of it.
 */
#include "game/stations/mechanical/engine/EngineBrokenGearsComponent.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"
#include "game/stations/mechanical/kit/SubChestMoveComponent.h"
#include "game/stations/mechanical/kit/SubChestOpenComponent.h"

namespace game {

namespace {

// The air-gun step ran before this one in this module: its broken gears are this step's.
bool AirGunRan(const AbstractModuleModel* module) {
    // A missing module, provider or air-gun component counts as not run, and CompleteLogic then
    // has the gear set pick the broken gears itself.
    ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
    auto* airGun = components ? components->GetModuleComponent<EngineAirGunComponent>() : nullptr;
    return airGun && airGun->Play;
}

}  // namespace

void EngineBrokenGearsComponent::SetBrokenGears() {
    Play = true;
    if (auto* gears = CarPart<EEngineGearsSystemComponent>()) gears->DisableGears(false);
    _audioSystem = StationLinks::Audio(Module());
    CompleteLogic();
    SetChestMove(Guarded(&EngineBrokenGearsComponent::VoiceBegine));
    SetOpenCloseChest();
}

void EngineBrokenGearsComponent::CompleteLogic() {
    auto* gears = CarPart<EEngineGearsSystemComponent>();
    if (!gears) return;
    if (!AirGunRan(Module())) gears->EnableGears(true);
    // Read after the possible EnableGears call, because that call is what fills the list when no
    // earlier step has done so.
    _complete = static_cast<int>(gears->BrokenList.size());
    if (_complete == 0) return;
    for (const auto& ref : gears->BrokenList) {
        EGearComponent* gear = ref.Get();
        if (!gear) continue;
        gear->SetCollider(true);
        _pointList.emplace_back(gear);
        gear->IsDraggable = true;
        gear->OnDragStart.Add(this, &EngineBrokenGearsComponent::GearDragDisable);
        gear->OnDragEnd.Add(this, &EngineBrokenGearsComponent::GearDragEnable);
        gear->OnCompleteEnd.Add(this, &EngineBrokenGearsComponent::EndGears);
    }
}

// Works by slot Index, not by list position: with gears 0, 2 and 4 broken and 2 held, gears 0 and
// 4 change while 2 keeps its collider and can go on being dragged.
void EngineBrokenGearsComponent::SetColliders(int except, bool enable) {
    auto* gears = CarPart<EEngineGearsSystemComponent>();
    if (!gears) return;
    for (const auto& ref : gears->BrokenList) {
        EGearComponent* gear = ref.Get();
        if (gear && gear->Index != except) gear->SetCollider(enable);
    }
}

void EngineBrokenGearsComponent::GearDragDisable(int index) {
    SetColliders(index, false);
}

void EngineBrokenGearsComponent::GearDragEnable(int index) {
    SetColliders(index, true);
}

// With three broken gears the count goes 3 to 2 silently, 2 to 1 with the support voice, and 1 to
// 0 into the ending.
void EngineBrokenGearsComponent::EndGears() {
    --_complete;
    if (_complete == 1) {
        if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySupportVoice(1);
        return;
    }
    if (_complete > 0) return;
    Unhook();
    RaiseOnComplete();
    // The step ends through the chest part, since ChestGone runs only as the callback of this
    // move.
    EndChestMove(Guarded(&EngineBrokenGearsComponent::ChestGone));
}

void EngineBrokenGearsComponent::ChestGone() {
    EndChestOpen();
    CompleteComponentLogic();
}

void EngineBrokenGearsComponent::VoiceBegine() {
    StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "BrokenEngine", VoiceKey::murkosh_motor_gear_tutor, true);
}

void EngineBrokenGearsComponent::SetChestMove(std::function<void()> onComplete) {
    if (auto* chest = Part<SubChestMoveComponent>()) chest->SetChestMove(std::move(onComplete));
}

void EngineBrokenGearsComponent::EndChestMove(std::function<void()> onComplete) {
    if (auto* chest = Part<SubChestMoveComponent>()) chest->EndMove(std::move(onComplete));
}

void EngineBrokenGearsComponent::SetOpenCloseChest() {
    if (auto* lid = Part<SubChestOpenComponent>()) lid->SetOpenClose();
}

void EngineBrokenGearsComponent::EndChestOpen() {
    if (auto* lid = Part<SubChestOpenComponent>()) lid->EndChestOpen();
}

// Mirrors the three Add calls in CompleteLogic, so a hook added there needs its Remove here.
// Emptying the list makes the second call, from Clear after a finished run, do nothing.
void EngineBrokenGearsComponent::Unhook() {
    for (const auto& ref : _pointList) {
        EGearComponent* gear = ref.Get();
        if (!gear) continue;
        gear->OnDragStart.Remove(this, &EngineBrokenGearsComponent::GearDragDisable);
        gear->OnDragEnd.Remove(this, &EngineBrokenGearsComponent::GearDragEnable);
        gear->OnCompleteEnd.Remove(this, &EngineBrokenGearsComponent::EndGears);
    }
    _pointList.clear();
}

void EngineBrokenGearsComponent::Clear() {
    Play = false;
    Unhook();
    HideContainer();
    ClearParts();
}

}  // namespace game
