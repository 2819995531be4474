/*
 * Plays the engine station's working steps through the game driver, aiming every drag at positions
 * read from the live objects instead of fixed coordinates. A step method looks up its step
 * component on the station, and where needed the matching part on the car, waits until the piece
 * takes touches, drags it, then waits for proof that the game reacted. The methods must run in
 * station order, because each wait compares the station's step number with the one its own step
 * leads to. The first failed wait writes its reason into `why` and ends the call.
 */
#include "support/EngineStationPlay.h"

#include "engine/Core/GameObject.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"
#include "game/stations/mechanical/engine/EngineBrokenGearsComponent.h"
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/stations/mechanical/engine/SubBottleDraggableComponent.h"
#include "game/stations/mechanical/engine/SubGearsDraggableComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"

using namespace engine;
using namespace game;

namespace testing_support {

namespace {

// Finds a step component through the station's component provider. A missing station or provider
// gives null like a missing component does, so callers need a single null check.
template <class T>
T* Step(AbstractModuleModel* station) {
    ModuleComponentProvider* components = station ? station->ComponentProvider.Get() : nullptr;
    return components ? components->GetModuleComponent<T>() : nullptr;
}

// Finds a component on the car the station currently holds. The result is null when the station
// has no model yet or its model is not an EntityBaseModel.
template <class T>
T* CarPart(AbstractModuleModel* station) {
    auto* car = station ? dynamic_cast<EntityBaseModel*>(station->Model.Get()) : nullptr;
    return car ? car->GetEntityComponent<T>() : nullptr;
}

}  // namespace

bool EngineStationPlay::WaitForStep(int step, double seconds, std::string& why, const char* what) {
    // Compares with >= so that a station which has already moved further on still counts. A
    // station that no longer exists also ends the wait with true, which keeps the weak reference
    // from being dereferenced.
    if (_driver.WaitFor([&] { return !_station.Get() || _station->CurrentStep() >= step; }, seconds)) return true;
    why = std::string("the station never got past ") + what;
    return false;
}

bool EngineStationPlay::Drag(Vec3 from, Vec3 to, std::string& why) {
    return _driver.DragPath({DragStop::At(from), DragStop::At(to)}, 0.4, 0.3, &why);
}

bool EngineStationPlay::BlowPuffs(std::string& why) {
    auto* step = Step<EngineAirGunComponent>(_station.Get());
    SubPistolDragComponent* gun = step ? step->GetDrag() : nullptr;
    if (!gun || !_driver.WaitFor([&] { return gun->IsDraggable; }, 5)) {
        why = "the air gun never came";
        return false;
    }
    // The path starts on the gun itself, so the press picks it up, and then visits the puffs in
    // list order within one unbroken drag. Their positions are read once, before the finger goes
    // down.
    std::vector<DragStop> sweep{DragStop::At(gun->GetTransform().Position())};
    // Puffs that are gone or inactive add no stop to the path.
    for (const auto& ref : step->Puffs()) {
        if (ref.Get() && ref->GetGameObject().ActiveSelf())
            sweep.push_back(DragStop::At(ref->GetTransform().Position()));
    }
    if (!_driver.DragPath(sweep, 0.3, 0.8, &why)) return false;
    return WaitForStep(1, 5, why, "the air gun");
}

bool EngineStationPlay::GearsIntoTheChest(std::string& why) {
    auto* gears = CarPart<EEngineGearsSystemComponent>(_station.Get());
    auto* step = Step<EngineBrokenGearsComponent>(_station.Get());
    if (!gears || !step) {
        why = "no broken-gears step";
        return false;
    }
    engine::Transform* chest = step->GetTransform().Find("ScrapChest");
    engine::Transform* work = step->GetTransform().Find("ChestWork");
    // The chest counts as arrived once it lies within 0.001 units of the ChestWork marker. Waiting
    // for that keeps the drags below from aiming at a chest still on its way.
    if (!chest || !work ||
        !_driver.WaitFor([&] { return Vec3::Distance(chest->Position(), work->Position()) < 1e-3f; }, 5)) {
        why = "the gear chest never came";
        return false;
    }
    // One gear at a time: the next drag starts only after the previous gear's object has turned
    // inactive, which is the sign that the chest took it.
    for (const auto& ref : gears->BrokenList) {
        EGearComponent* gear = ref.Get();
        if (!gear || !chest || !_driver.WaitFor([&] { return gear->IsDraggable; }, 5)) {
            why = "a broken gear never took touches";
            return false;
        }
        if (!Drag(gear->GetTransform().Position(), chest->Position(), why)) return false;
        if (!_driver.WaitFor([&] { return !gear->GetGameObject().ActiveSelf(); }, 3)) {
            why = "a broken gear never went into the chest";
            return false;
        }
    }
    return WaitForStep(2, 6, why, "the broken gears");
}

bool EngineStationPlay::NewGearsOntoTheirSlots(std::string& why) {
    auto* gears = CarPart<EEngineGearsSystemComponent>(_station.Get());
    auto* step = Step<EngineGearsReplacementComponent>(_station.Get());
    if (!gears || !step) {
        why = "no new-gears step";
        return false;
    }
    // Held in a local list, so the index pairing below doesn't depend on what the step does with
    // its own list as gears are seated.
    std::vector<WeakRef<SubGearsDraggableComponent>> offered = step->GetDrag();
    // The conveyor gear at index i goes to the place of the broken gear at index i, and the loop
    // ends with the shorter list.
    for (size_t i = 0; i < gears->BrokenList.size() && i < offered.size(); ++i) {
        SubGearsDraggableComponent* gear = offered[i].Get();
        EGearComponent* slot = gears->BrokenList[i].Get();
        if (!gear || !slot || !_driver.WaitFor([&] { return gear->_circleCollider->Enabled(); }, 6)) {
            why = "a conveyor gear never took touches";
            return false;
        }
        // The gear's centre sits _xOffset to the right of the finger, so the finger stops short by
        // that much. With a slot at x = 3 and an offset of 0.5 the finger is lifted at 2.5 and the
        // gear's centre lands on 3.
        Vec3 finger = slot->GetTransform().Position() - Vec3{gear->_xOffset, 0, 0};
        if (!Drag(gear->GetTransform().Position(), finger, why)) return false;
        if (!_driver.WaitFor([&] { return !gear->GetGameObject().ActiveSelf(); }, 3)) {
            why = "a conveyor gear was never seated";
            return false;
        }
    }
    return WaitForStep(3, 8, why, "the new gears");
}

bool EngineStationPlay::PourTheBottles(std::string& why) {
    auto* fillers = CarPart<EEngineSystemComponent>(_station.Get());
    auto* step = Step<PourOilComponent>(_station.Get());
    if (!fillers || !step) {
        why = "no fluids step";
        return false;
    }
    for (const auto& ref : step->GetDrag()) {
        SubBottleDraggableComponent* bottle = ref.Get();
        // The bottle's Type picks its filler, so the order of the bottles doesn't matter. A null
        // bottle leaves `filler` null, and the check below then stops before the wait would
        // dereference the bottle.
        EEngineColliderComponent* filler = bottle ? fillers->Filler(static_cast<int>(bottle->Type)) : nullptr;
        if (!filler || !_driver.WaitFor([&] { return bottle->_boxCollider->Enabled(); }, 6)) {
            why = "a bottle never took touches";
            return false;
        }
        Vec3 finger = filler->GetTransform().Position() - Vec3{bottle->_xOffset, 0, 0};
        if (!Drag(bottle->GetTransform().Position(), finger, why)) return false;
        // Checked at once, without a wait: the drop has to be accepted by the time the drag
        // returns.
        if (!bottle->CompliteBottle) {
            why = "a bottle dropped on its filler did not pour";
            return false;
        }
    }
    // The end of this step is read from the count of bottles left, not from the station's step
    // number as in the other steps.
    if (_driver.WaitFor([&] { return step->BottlesLeft() == 0; }, 5)) return true;
    why = "the last bottle never reported its pour";
    return false;
}

bool EngineStationPlay::PlayTheSteps(std::string& why) {
    // The && chain stops at the first step that fails, so `why` keeps that step's reason and no
    // later step is tried on a station in the wrong state.
    return BlowPuffs(why) && GearsIntoTheChest(why) && NewGearsOntoTheirSlots(why) && PourTheBottles(why);
}

}  // namespace testing_support
