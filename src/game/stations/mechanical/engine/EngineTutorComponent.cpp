/*
 * Describes the engine tutorial as four stages, each a set of callbacks given once to the shared
 * idle-tutor machine. Prepare looks up the working step, caches its draggables and returns the
 * step's completion callback; Candidates filters that cache down to what can still be
 * demonstrated; Show takes an index into the filtered list, fits the ghost and the path to that
 * object and starts the carry. The callbacks share the member lists, so Show depends on the latest
 * Candidates call, and Candidates on the latest Prepare. The weak references are checked again at
 * each use, because an object may go away between two callbacks.
 */
#include "game/stations/mechanical/engine/EngineTutorComponent.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"
#include "game/stations/mechanical/engine/EngineBrokenGearsComponent.h"
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"
#include "game/stations/mechanical/engine/GearType.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/stations/mechanical/engine/SubBottleDraggableComponent.h"
#include "game/stations/mechanical/engine/SubGearsDraggableComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"

namespace game {

namespace {

// The first ghost of a stage's record shows `sprite`.
void ShowOnGhost(const TutorItemInfo* item, const engine::Sprite* sprite) {
    // A missing record, an empty ghost list and a destroyed renderer all end up as null here, and
    // the call then changes nothing.
    engine::SpriteRenderer* ghost = item && !item->ItemRenders.empty() ? item->ItemRenders[0].Get() : nullptr;
    if (ghost) ghost->SetSprite(sprite);
}

}  // namespace

EngineTutorComponent::EngineTutorComponent() {
    // The position in this list is the stage number: SetTutor casts TutorEngineType straight to an
    // index, so the two orders must agree.
    DeclareStages({AirGunStage(), BrokenGearsStage(), NewGearsStage(), BottleStage()});
}

void EngineTutorComponent::SetGearScale(float t) {
    const TutorItemInfo* item = CurrentItem();
    engine::SpriteRenderer* ghost = item && !item->ItemRenders.empty() ? item->ItemRenders[0].Get() : nullptr;
    if (!ghost) return;
    float k = std::clamp(t, 0.0f, 1.0f);
    // Linear between the two sizes: with _size.x 0.5 and _endSize.x 0.9, t = 0.25 gives 0.5 + 0.4
    // * 0.25 = 0.6. The clamp keeps a t past 1 from overshooting the slot's size.
    ghost->GetTransform().SetLocalScale(_size + (_endSize - _size) * k);
}

void EngineTutorComponent::TakeGears() {
    // Cleared before the lookup, so a car without a gear set leaves the list empty instead of
    // keeping the slots taken earlier.
    _gears.clear();
    if (auto* set = StationLinks::CarComponent<EEngineGearsSystemComponent>(Module())) _gears = set->GetGear();
}

TutorStage EngineTutorComponent::AirGunStage() {
    TutorStage stage;
    stage.Flag = "CompressEngine";
    stage.Voice = VoiceKey::murkosh_motor_fan;
    stage.Ghosts = 1;
    // The returned pointer leads into the step component itself, so it is valid only as long as
    // that component exists.
    stage.Prepare = [this]() -> std::function<void()>* {
        auto* step = GetModuleComponent<EngineAirGunComponent>();
        if (!step) return nullptr;
        _dragAirGun = step->GetDrag();
        SetHose();
        return &step->OnComplete;
    };
    stage.Tutor = [this] {
        if (SubPistolDragComponent* handle = _dragAirGun.Get()) handle->OnTutor.Invoke();
    };
    // The index is ignored, since there is a single air gun and no candidate list. Hint and effect
    // are handed over as a callback instead of being started here.
    stage.Show = [this](int) {
        SubPistolDragComponent* handle = _dragAirGun.Get();
        _demonstrated = handle ? &handle->GetTransform() : nullptr;
        ShowCarrying(_demonstrated.Get(), [this] {
            SetHint();
            SetEffect();
        });
    };
    stage.Release = [this] {
        ReleaseTool(_dragAirGun.Get());
        EndEffect();
    };
    return stage;
}

TutorStage EngineTutorComponent::BrokenGearsStage() {
    TutorStage stage;
    stage.Flag = "BrokenEngine";
    stage.Voice = VoiceKey::murkosh_motor_gear;
    // Show raises the ghost itself, after giving it the picked gear's sprite.
    stage.RaiseGhosts = false;
    stage.NeedsCandidate = true;
    stage.Ghosts = 1;
    stage.Prepare = [this]() -> std::function<void()>* {
        auto* step = GetModuleComponent<EngineBrokenGearsComponent>();
        TakeGears();
        return step ? &step->OnComplete : nullptr;
    };
    stage.Candidates = [this] {
        // Rebuilt on each call, so a slot that is no longer broken drops out. The pick passed to
        // Show must be below the count returned here.
        _brokenCandidates.clear();
        for (const GearInfo& info : _gears) {
            EGearComponent* gear = info.Gear.Get();
            if (gear && gear->Broken()) _brokenCandidates.emplace_back(gear);
        }
        return static_cast<int>(_brokenCandidates.size());
    };
    stage.Show = [this](int pick) {
        EGearComponent* gear = _brokenCandidates[static_cast<size_t>(pick)].Get();
        // A pick counts broken gears, not slots: with slots 0 and 2 broken, pick 1 means slot 2.
        // The slot record is therefore found by comparing gears, and it supplies the broken look
        // for the ghost.
        for (const GearInfo& info : _gears) {
            if (info.Gear.Get() == gear)
                ShowOnGhost(CurrentItem(), info.GearSprite[static_cast<int>(GearType::Broken)]);
        }
        RaiseItem(0, 1);
        _demonstrated = gear ? &gear->GetTransform() : nullptr;
        ShowCarry(_demonstrated.Get(), 0, -1);
    };
    return stage;
}

TutorStage EngineTutorComponent::NewGearsStage() {
    TutorStage stage;
    stage.Flag = "NewEngine";
    stage.Voice = VoiceKey::murkosh_motor_new_gear;
    stage.RaiseGhosts = false;
    stage.NeedsCandidate = true;
    stage.Ghosts = 1;
    stage.Prepare = [this]() -> std::function<void()>* {
        // Show needs the slots to find where the picked gear belongs, so they are fetched along
        // with the draggables.
        TakeGears();
        auto* step = GetModuleComponent<EngineGearsReplacementComponent>();
        if (!step) return nullptr;
        _gearDrags = step->GetDrag();
        return &step->OnComplete;
    };
    stage.Candidates = [this] {
        _gearCandidates.clear();
        // The step is built with one hidden gear per slot, so the active check leaves out gears
        // that the conveyor is not offering.
        for (const auto& ref : _gearDrags) {
            if (ref.Get() && ref->GetGameObject().ActiveSelf()) _gearCandidates.push_back(ref);
        }
        return static_cast<int>(_gearCandidates.size());
    };
    stage.Tutor = [this] {
        for (const auto& ref : _gearCandidates) {
            if (SubGearsDraggableComponent* gear = ref.Get()) gear->OnTutor.Invoke();
        }
    };
    stage.Show = [this](int pick) {
        SubGearsDraggableComponent* gear = _gearCandidates[static_cast<size_t>(pick)].Get();
        if (!gear) return;
        ShowOnGhost(CurrentItem(), gear->SRSprite());
        // The path has to end on the slot with the picked gear's own Index, which need not be the
        // slot the path was built with.
        for (const GearInfo& info : _gears) {
            EGearComponent* slot = info.Gear.Get();
            if (slot && slot->Index == gear->Index) SetEndPosition(slot->GetTransform());
        }
        RaiseItem(0, 1);
        // _size must be set before SetGearScale(0) reads it. At t = 0 the size difference is
        // multiplied by zero, so _endSize can follow afterwards.
        _size = gear->GetTransform().LocalScale();
        SetGearScale(0);
        _endSize = gear->GearSize;
        _demonstrated = &gear->GetTransform();
        ShowCarry(&gear->GetTransform(), 0, -1, [this](float t) { SetGearScale(t); });
    };
    // The pulse resumes only when no conveyor gear is held.
    stage.Release = [this] {
        bool active = false, held = false;
        for (const auto& ref : _gearDrags) {
            SubGearsDraggableComponent* gear = ref.Get();
            if (!gear) continue;
            active = active || gear->GetGameObject().ActiveSelf();
            held = held || gear->Drag;
        }
        // OffTutor is raised on the first gear alone, so one release sends it at most once,
        // however many gears are active.
        SubGearsDraggableComponent* first = _gearDrags.empty() ? nullptr : _gearDrags[0].Get();
        if (active && !held && first) first->OffTutor.Invoke();
    };
    return stage;
}

TutorStage EngineTutorComponent::BottleStage() {
    TutorStage stage;
    stage.Flag = "LiquidEngine";
    stage.Voice = VoiceKey::murkosh_motor_liquid;
    stage.RaiseGhosts = false;
    stage.NeedsCandidate = true;
    stage.Ghosts = 3;
    stage.Prepare = [this]() -> std::function<void()>* {
        // Emptied first, so that a car without fillers leaves no targets from an earlier lookup.
        _engine.clear();
        if (auto* fillers = StationLinks::CarComponent<EEngineSystemComponent>(Module())) _engine = fillers->Engines;
        auto* step = GetModuleComponent<PourOilComponent>();
        if (!step) return nullptr;
        _bottleDrags = step->GetDrag();
        return &step->OnComplete;
    };
    stage.Candidates = [this] {
        _bottleCandidates.clear();
        // Indices are kept instead of references because ShowBottle needs the number for the ghost
        // as well. With bottle 0 poured the list is {1, 2}, and pick 0 stands for bottle 1.
        for (int i = 0; i < static_cast<int>(_bottleDrags.size()); ++i) {
            SubBottleDraggableComponent* bottle = _bottleDrags[static_cast<size_t>(i)].Get();
            if (bottle && !bottle->CompliteBottle) _bottleCandidates.push_back(i);
        }
        return static_cast<int>(_bottleCandidates.size());
    };
    stage.Tutor = [this] {
        for (int i : _bottleCandidates) {
            if (SubBottleDraggableComponent* bottle = _bottleDrags[static_cast<size_t>(i)].Get())
                bottle->OnTutor.Invoke();
        }
    };
    stage.Show = [this](int pick) { ShowBottle(pick); };
    stage.Release = [this] { ReleaseBottles(); };
    return stage;
}

void EngineTutorComponent::ShowBottle(int pick) {
    int index = _bottleCandidates[static_cast<size_t>(pick)];
    SubBottleDraggableComponent* bottle = _bottleDrags[static_cast<size_t>(index)].Get();
    if (!bottle) return;
    EEngineColliderComponent* target = nullptr;
    // Bottle and filler are paired by Type, so the order of _engine does not have to match that of
    // the bottles.
    for (const auto& ref : _engine) {
        if (ref.Get() && ref->Type == bottle->Type) target = ref.Get();
    }
    // Without a matching filler the path keeps the end it had before.
    if (target) SetEndPosition(target->GetTransform());
    // The bottle's index also selects the ghost, so just one of the three bottle ghosts is raised.
    RaiseItem(index, 1);
    _demonstrated = &bottle->GetTransform();
    ShowCarry(&bottle->GetTransform(), index, index);
}

// A poured bottle keeps Drag on, so the counts match exactly when no bottle left to pour is held.
void EngineTutorComponent::ReleaseBottles() {
    int notComplete = 0, notHeld = 0;
    for (const auto& ref : _bottleDrags) {
        SubBottleDraggableComponent* bottle = ref.Get();
        if (!bottle) continue;
        if (!bottle->CompliteBottle) ++notComplete;
        if (!bottle->Drag) ++notHeld;
    }
    SubBottleDraggableComponent* first = _bottleDrags.empty() ? nullptr : _bottleDrags[0].Get();
    // With one bottle poured and two waiting, both counts are 2 and OffTutor goes out; if one of
    // the two is held, notHeld drops to 1 and it does not. Once all are poured notComplete is 0,
    // which the first test rules out.
    if (notComplete > 0 && notHeld == notComplete && first) first->OffTutor.Invoke();
}

}  // namespace game
