/*
 * Runs the step in which new gears from a conveyor are dragged into the emptied engine slots.
 * PrepareSlots pairs each broken slot with a conveyor gear, after which the callbacks form a
 * chain: the conveyor arrives, the row of gears moves in, and the gears become draggable. Drag
 * events carry a slot index, by which GearOpen, GearClose and EndGears find their slot in
 * _pointList. When _complete reaches zero the gears are released, OnComplete is raised, the
 * conveyor leaves, and the final spin ends the step.
 */
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"

#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/EngineBrokenGearsComponent.h"
#include "game/stations/mechanical/engine/SubGearRotateFinalComponent.h"
#include "game/stations/mechanical/engine/SubGearsDraggableComponent.h"
#include "game/stations/mechanical/engine/SubGearsPulsarComponent.h"
#include "game/stations/mechanical/kit/SubConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubEngineConveyorAnimationComponent.h"
#include "game/stations/mechanical/kit/SubGridLinePositionComponent.h"
#include "game/stations/mechanical/kit/SubMoveGridLineComponent.h"
#include "game/stations/mechanical/kit/SubResizeGearComponent.h"

namespace game {

namespace {

// The broken-gears step ran before this one in this module: its gears are in the chest and their slots empty.
bool BrokenGearsRan(const AbstractModuleModel* module) {
    // The earlier step sets Play when it starts and drops it in Clear, so the flag still answers
    // after its last gear has landed, as long as it has not been cleared.
    ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
    auto* broken = components ? components->GetModuleComponent<EngineBrokenGearsComponent>() : nullptr;
    return broken && broken->Play;
}

// The scale that makes the conveyor look as large as the slot's working gear.
engine::Vec3 SizeOf(const EGearComponent& slot) {
    // A working gear 120 wide and a conveyor look 80 wide give 120 / 80 = 1.5. A missing sprite or
    // a conveyor look without size falls back to scale 1, which also avoids dividing by zero.
    const engine::Sprite* gear = slot.GetGearSprite(GearType::Gear);
    const engine::Sprite* offered = slot.GetGearSprite(GearType::Conveyor);
    if (!gear || !offered || offered->Rect().width <= 0 || offered->Rect().height <= 0) return {1, 1, 0};
    return {gear->Rect().width / offered->Rect().width, gear->Rect().height / offered->Rect().height, 0};
}

struct EngineSound {
    EntitySelectType type;
    AudioKey start;
    AudioKey stop;
};

// One row for each car type. PlayEngineSound does not stop at the first match, so a second row for
// the same type would start a second pair of clips; a type without a row stays silent.
constexpr EngineSound kEngineSounds[] = {
    {EntitySelectType::PassengerCar, AudioKey::Car_Engine_Start_2_Engine, AudioKey::SUV_Engine_Stop_2_Engine},
    {EntitySelectType::Minivan, AudioKey::start_bus_Engine, AudioKey::Car_Engine_Stop_Engine},
    {EntitySelectType::MonsterTruck, AudioKey::MonsterTruck_startup_Engine, AudioKey::Car_Engine_Stop_9_Engine},
    {EntitySelectType::Truck, AudioKey::Truck_Engine_Start_4_Engine, AudioKey::SUV_Engine_Stop_1_Engine},
    {EntitySelectType::SportCar, AudioKey::start_bus_Engine, AudioKey::SUV_Engine_Stop_3_Engine},
};

}  // namespace

void EngineGearsReplacementComponent::Initialize(AbstractModuleModel* module) {
    StationStepComponent::Initialize(module);
    _audioSystem = StationLinks::Audio(module);
    if (auto* layout = Part<SubGridLinePositionComponent>()) layout->SetFirst(true);
}

void EngineGearsReplacementComponent::SetReplacementGears() {
    Play = true;
    // The gears are laid out before the conveyor starts, so they travel in with their places and
    // sizes already set.
    if (!PrepareSlots()) return;
    SetConveyorMove(Guarded(&EngineGearsReplacementComponent::ConveyorArrived));
}

// The slots of this run emptied and their gears laid out on the row; false when the set has no broken gear.
bool EngineGearsReplacementComponent::PrepareSlots() {
    auto* gears = CarPart<EEngineGearsSystemComponent>();
    if (!gears) return false;
    gears->DisableGears(false);
    // After the broken-gears step the set carries on with the gears that step removed; without it
    // the set has to choose its broken gears now. Either way BrokenList is read only afterwards.
    if (BrokenGearsRan(Module())) {
        gears->ReplacementGears();
    } else {
        gears->EnableGears(false);
    }
    _complete = static_cast<int>(gears->BrokenList.size());
    if (_complete == 0) return false;
    // Pairs by list position: with slots 0, 2 and 4 broken, conveyor gears 0, 1 and 2 serve them
    // in that order. Conveyor gears beyond the number of broken slots are not offered.
    for (int i = 0; i < _complete; ++i) {
        EGearComponent* slot = gears->BrokenList[static_cast<size_t>(i)].Get();
        SubGearsDraggableComponent* gear =
            i < static_cast<int>(_subComponent.size()) ? _subComponent[static_cast<size_t>(i)].Get() : nullptr;
        if (slot && gear) OfferGear(*slot, *gear);
    }
    return true;
}

// Turns one slot into an empty target and one conveyor gear into its replacement. The slot's
// object stays hidden until GearOpen shows it.
void EngineGearsReplacementComponent::OfferGear(EGearComponent& slot, SubGearsDraggableComponent& gear) {
    slot.SetCollider(true);
    _pointList.emplace_back(&slot);
    slot.IsDraggable = false;
    slot.GetGameObject().SetActive(false);
    slot.SetBroken(false);
    gear.GearSize = SizeOf(slot);
    gear.GetGameObject().SetActive(true);
    // Hands over the slot's Index, not the gear's place on the row, because the drag handlers
    // compare the index they receive with slot->Index.
    gear.SetColliderSize(slot.Index, slot.GetGearSprite(GearType::Conveyor));
    SetGrid(gear.GetGameObject());
    SetResize(gear.GetGameObject(), slot.GetGearSprite(GearType::Conveyor));
    // ReleaseGears removes these same three hooks, so the two lists must be changed together.
    gear.OnDragDown.Add(this, &EngineGearsReplacementComponent::GearOpen);
    gear.OnDragUp.Add(this, &EngineGearsReplacementComponent::GearClose);
    gear.OnComplete.Add(this, &EngineGearsReplacementComponent::EndGears);
}

void EngineGearsReplacementComponent::ConveyorArrived() {
    // The row and the belt animation start together; the row's end leads on to RowIn, and the
    // belt's end silences the loop sound.
    SetGridMove(Guarded(&EngineGearsReplacementComponent::RowIn));
    SetConveyorAnimation();
}

void EngineGearsReplacementComponent::RowIn() {
    // The colliders go on only now that the row is in place. The double limit covers a run with
    // three broken slots and five conveyor gears, where just the first three are enabled, as well
    // as a row shorter than the count.
    for (int i = 0; i < _complete && i < static_cast<int>(_subComponent.size()); ++i) {
        if (SubGearsDraggableComponent* gear = _subComponent[static_cast<size_t>(i)].Get()) gear->SetCollider(true);
    }
    SetPulsar();
    VoiceBegine();
}

void EngineGearsReplacementComponent::VoiceBegine() {
    StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "NewEngine", VoiceKey::murkosh_motor_new_gear_tutor, true);
}

// Shows the held gear's own slot and hides the other empty ones. With slots 0, 2 and 4 in play, 2
// filled and the gear for 4 held, 0 is hidden, 2 is left alone and 4 appears and pulses.
void EngineGearsReplacementComponent::GearOpen(int index) {
    for (const auto& ref : _pointList) {
        EGearComponent* slot = ref.Get();
        // Without this skip, picking up the next gear would hide the gears already fitted.
        if (!slot || slot->PartGear()) continue;
        bool own = slot->Index == index;
        slot->GetGameObject().SetActive(own);
        if (own) slot->FadePulsar(true);
    }
}

// Does not look at whether the slot is filled, so when one drop raises both events EndGears has to
// run after this, or the new gear would vanish.
void EngineGearsReplacementComponent::GearClose(int index) {
    for (const auto& ref : _pointList) {
        EGearComponent* slot = ref.Get();
        if (slot && slot->Index == index) slot->GetGameObject().SetActive(false);
    }
}

void EngineGearsReplacementComponent::EndGears(int index) {
    --_complete;
    for (const auto& ref : _pointList) {
        EGearComponent* slot = ref.Get();
        if (!slot || slot->Index != index) continue;
        // Marks the slot as filled for GearOpen's test and brings its object back with the working
        // look, since GearClose may have hidden it.
        slot->NewPart(true);
        slot->GetGameObject().SetActive(true);
        slot->SetGearSprite(GearType::Gear);
        break;
    }
    AudioSystemProvider* audio = _audioSystem.Get();
    // Spoken when exactly one gear is left; a run with a single broken gear goes from 1 straight
    // to 0 and skips it.
    if (_complete == 1 && audio) audio->PlaySupportVoice(1);
    if (_complete > 0) return;
    // The hooks are gone before OnComplete is raised, so listeners find this run's gears already
    // released. The conveyor then leaves without a callback, because the step waits for the final
    // spin and not for it.
    ReleaseGears();
    RaiseOnComplete();
    EndPulsar();
    EndConveyorMove();
    EndRotate(Guarded(&EngineGearsReplacementComponent::CompleteComponentLogic));
}

// This run's conveyor gears cleared and unhooked, and its slots forgotten.
void EngineGearsReplacementComponent::ReleaseGears() {
    // The number of slots taken tells how many conveyor gears were in use, so the list may be
    // emptied only after the loop. A repeat call, from Clear after a finished run, finds it empty
    // and does nothing.
    for (size_t i = 0; i < _pointList.size() && i < _subComponent.size(); ++i) {
        SubGearsDraggableComponent* gear = _subComponent[i].Get();
        if (!gear) continue;
        gear->Clear();
        gear->OnDragDown.Remove(this, &EngineGearsReplacementComponent::GearOpen);
        gear->OnDragUp.Remove(this, &EngineGearsReplacementComponent::GearClose);
        gear->OnComplete.Remove(this, &EngineGearsReplacementComponent::EndGears);
    }
    _pointList.clear();
}

void EngineGearsReplacementComponent::EndRotate(std::function<void()> onComplete) {
    // The spin part calls the callback that ends the step; the engine sound only accompanies it
    // and is left out when there is no car.
    if (auto* spin = Part<SubGearRotateFinalComponent>()) spin->GearRotate(std::move(onComplete));
    if (EntityBaseModel* car = StationLinks::Car(Module())) PlayEngineSound(car->EntityType);
}

void EngineGearsReplacementComponent::PlayEngineSound(EntitySelectType type) {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (!audio) return;
    for (const EngineSound& row : kEngineSounds) {
        if (row.type == type) audio->PlayClipsList({row.start, row.stop}, 0, kEngineSoundVolume);
    }
}

void EngineGearsReplacementComponent::SetConveyorMove(std::function<void()> onComplete) {
    // Starts a loop that is stopped elsewhere, by the callback given to the belt in
    // SetConveyorAnimation.
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundLoop(AudioKey::platform_down_02_Engine, 0.1f, 1);
    if (auto* conveyor = Part<SubConveyorMoveComponent>()) conveyor->SetMove(std::move(onComplete));
}

void EngineGearsReplacementComponent::SetGridMove(std::function<void()> onComplete) {
    if (auto* row = Part<SubMoveGridLineComponent>()) row->MoveGridLine(std::move(onComplete));
}

void EngineGearsReplacementComponent::SetGrid(engine::GameObject& obj) {
    if (auto* layout = Part<SubGridLinePositionComponent>()) layout->SetElementPosition(obj);
}

void EngineGearsReplacementComponent::SetResize(engine::GameObject& obj, const engine::Sprite* sprite) {
    if (auto* resize = Part<SubResizeGearComponent>()) resize->ReSizeItems(sprite, obj);
}

// The belt's end stops the conveyor's loop sound.
void EngineGearsReplacementComponent::SetConveyorAnimation() {
    auto* belt = Part<SubEngineConveyorAnimationComponent>();
    if (!belt) return;
    // The callback keeps its own weak reference instead of this, so it does not depend on the
    // component still existing when the belt stops. With the audio system or its loop source gone
    // it does nothing.
    engine::WeakRef<AudioSystemProvider> audio = _audioSystem;
    belt->SetAnimation([audio] {
        AudioSystemProvider* a = audio.Get();
        if (IAudioSourceProvider* loop = a ? a->Loop() : nullptr) loop->StopSourse();
    });
}

void EngineGearsReplacementComponent::SetPulsar() {
    if (auto* pulsar = Part<SubGearsPulsarComponent>()) pulsar->SetPulsar();
}

void EngineGearsReplacementComponent::EndPulsar() {
    if (auto* pulsar = Part<SubGearsPulsarComponent>()) pulsar->EndPulsar();
}

void EngineGearsReplacementComponent::EndConveyorMove() {
    if (auto* conveyor = Part<SubConveyorMoveComponent>()) conveyor->EndMove();
}

void EngineGearsReplacementComponent::Clear() {
    Play = false;
    // Frees the conveyor gears of a run broken off halfway. The car's slots are forgotten but not
    // reset, so they keep the look and visibility they had.
    ReleaseGears();
    HideContainer();
    ClearParts();
}

}  // namespace game
