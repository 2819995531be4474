/*
 * Checks the data of the engine station and returns the breaches as readable lines. CheckEngineCar
 * inspects a car's gear set and dust puffs, and CheckEngineSteps inspects the step components
 * found under a station's root. The helpers append to one shared list and carry on after a breach,
 * so a single call can report several, though each slot or puff adds at most one line. The checked
 * objects are only read.
 */
#include "game/stations/mechanical/engine/EngineStationRules.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/stations/mechanical/engine/ECreatSmokeAirGunComponent.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"
#include "game/stations/mechanical/engine/SubGearsDraggableComponent.h"

namespace game {

namespace {

// Searches the registry by address. A car without an EntityCProvider counts as listing nothing, so
// a part that exists on it is still reported as not listed.
bool Registered(engine::GameObject& car, const AbstractEntityComponent* component) {
    auto* registry = car.GetComponent<EntityCProvider>();
    if (!registry) return false;
    return std::any_of(registry->Components.begin(), registry->Components.end(),
                       [component](const auto& c) { return c.Get() == component; });
}

// What is wrong with one slot, or empty.
std::string SlotProblem(const GearInfo& info) {
    // The gear is tested first because the next three tests read through it. Only the first
    // problem is returned: a gear lacking both picture and dot yields "has no picture", and the
    // dot shows up once the picture is there.
    const EGearComponent* gear = info.Gear.Get();
    if (!gear) return "has no gear";
    if (!gear->_sr.Get()) return "has no picture";
    if (!gear->_circleCollider.Get()) return "has no circle collider";
    if (!gear->_dotGear.Get()) return "has no dot";
    for (const engine::Sprite* look : info.GearSprite) {
        if (!look) return "lacks one of its four looks";
    }
    return {};
}

void CheckGearSet(const std::string& where, const EEngineGearsSystemComponent& set, std::vector<std::string>& out) {
    int slots = static_cast<int>(set._gears.size());
    // Together the two tests keep _brokenGear between 1 and the slot count: with 5 slots, 0 and 6
    // are reported and 5 passes. An empty set can't pass with any value, as 0 fails the first test
    // and 1 the second.
    if (set._brokenGear < 1) {
        out.push_back(where + "._brokenGear: " + std::to_string(set._brokenGear) +
                      " breaks no gear, so the gear steps never end");
    }
    if (set._brokenGear > slots) {
        out.push_back(where + "._brokenGear: " + std::to_string(set._brokenGear) + " is more than the " +
                      std::to_string(slots) + " slots");
    }
    for (int k = 0; k < slots; ++k) {
        std::string problem = SlotProblem(set._gears[static_cast<size_t>(k)]);
        if (!problem.empty()) out.push_back(where + " slot " + std::to_string(k) + ": " + problem);
    }
}

void CheckPuffs(const std::string& where, const ECreatSmokeAirGunComponent& smoke, std::vector<std::string>& out) {
    if (smoke.SmokePoints.empty()) out.push_back(where + ": the car has no dust puff, so the air-gun step never ends");
    for (size_t i = 0; i < smoke.SmokePoints.size(); ++i) {
        const ESmokeEngineComponent* puff = smoke.SmokePoints[i].Get();
        std::string at = where + " puff " + std::to_string(i) + ": ";
        // The order of this chain matters: the later branches read through the pointer, so a
        // missing puff must be caught first.
        if (!puff) {
            out.push_back(at + "is missing");
        } else if (puff->GetGameObject().ActiveSelf()) {
            out.push_back(at + "is active");
        } else if (!puff->_sr.Get() || !puff->_trans.Get()) {
            out.push_back(at + "has no picture or no moving transform");
        } else if (puff->_layer[0] > puff->_layer[1]) {
            // Equal orders pass: 14 with 18 and 14 with 14 are accepted, 18 with 14 is reported.
            out.push_back(at + "_layer's lower order is above its higher one");
        }
    }
}

// Returns the part even when it is not listed, so the caller still checks its contents; null comes
// back only when it is missing, and that line has then been added. T must convert to
// AbstractEntityComponent for the address search.
template <class T>
T* RegisteredPart(engine::GameObject& car, const char* name, std::vector<std::string>& out) {
    T* part = car.GetComponent<T>();
    if (!part) {
        out.push_back(car.Name() + ": " + name + " is missing");
    } else if (!Registered(car, part)) {
        out.push_back(car.Name() + ": " + name + " is not listed in the car's EntityCProvider");
    }
    return part;
}

}  // namespace

std::vector<std::string> CheckEngineCar(engine::GameObject& car) {
    std::vector<std::string> out;
    if (auto* set = RegisteredPart<EEngineGearsSystemComponent>(car, "EEngineGearsSystemComponent", out)) {
        CheckGearSet(car.Name() + ": EEngineGearsSystemComponent", *set, out);
    }
    // Independent of the gear set's result, so a car without gears still has its puffs checked.
    if (auto* smoke = RegisteredPart<ECreatSmokeAirGunComponent>(car, "ECreatSmokeAirGunComponent", out)) {
        CheckPuffs(car.Name() + ": ECreatSmokeAirGunComponent", *smoke, out);
    }
    return out;
}

std::vector<std::string> CheckEngineSteps(engine::GameObject& root, int mostBroken) {
    std::vector<std::string> out;
    // Steps are checked where they are found; a root that holds neither kind gives an empty
    // result.
    for (auto* step : root.GetComponentsInChildren<EngineAirGunComponent>(true)) {
        std::string where = step->GetGameObject().Path() + ": EngineAirGunComponent.";
        if (step->_smoke < 1) out.push_back(where + "_smoke: shows no puff, so the step never ends");
        if (step->_smokeSprite.empty()) out.push_back(where + "_smokeSprite: has no puff picture");
    }
    for (auto* step : root.GetComponentsInChildren<EngineGearsReplacementComponent>(true)) {
        std::string where = step->GetGameObject().Path() + ": EngineGearsReplacementComponent._subComponent";
        // The size is cast so the comparison with the signed mostBroken stays signed. With
        // mostBroken at 3, two conveyor gears add a line and three or more pass.
        if (static_cast<int>(step->_subComponent.size()) < mostBroken) {
            out.push_back(where + ": " + std::to_string(step->_subComponent.size()) + " conveyor gears for up to " +
                          std::to_string(mostBroken) + " broken gears");
        }
        // Goes through the whole list, including gears beyond mostBroken, so a spare with no
        // picture or collider is reported as well.
        for (size_t i = 0; i < step->_subComponent.size(); ++i) {
            const SubGearsDraggableComponent* gear = step->_subComponent[i].Get();
            if (!gear || !gear->_sr.Get() || !gear->_circleCollider.Get()) {
                out.push_back(where + " " + std::to_string(i) + ": has no gear, picture or circle collider");
            }
        }
    }
    return out;
}

}  // namespace game
