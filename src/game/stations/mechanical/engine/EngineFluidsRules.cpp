/*
 * Checks the data of the fluids step and returns the breaches as text, changing nothing it looks
 * at. CheckEngineFillers goes from the car's component to its registry entry and then to each
 * filler, stopping early where later checks would have nothing to read. CheckEngineStation checks
 * the bottles of every pouring step, and the lift only when the station has a module and an idle
 * tutorial. The helpers append to a shared list, except FillerProblem, which returns a phrase for
 * its caller to complete.
 */
#include "game/stations/mechanical/engine/EngineFluidsRules.h"

#include <algorithm>
#include <set>

#include "engine/Core/GameObject.h"
#include "engine/Physics/Collider2D.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/EngineTutorComponent.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/stations/mechanical/engine/SubBottleDraggableComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"

namespace game {

namespace {

// Gives only the first breach, so a filler lacking both Target and Cup is reported for Target
// alone. An empty string means the filler passes.
std::string FillerProblem(const EEngineColliderComponent& filler, int index) {
    if (static_cast<int>(filler.Type) != index) return "is not of the fluid its place in Engines names";
    if (!filler.GetGameObject().GetComponent<engine::Collider2D>()) return "has no 2D collider";
    if (!filler.Target.Get()) return "has no Target";
    if (!filler.Cup.Get()) return "has no Cup";
    if (!filler._liquid.Get()) return "has no _liquid";
    return {};
}

void CheckBottles(const PourOilComponent& step, std::vector<std::string>& out) {
    std::string where = step.GetGameObject().Path() + ": PourOilComponent._subComponent";
    std::set<Bottle> fluids;
    for (const auto& ref : step._subComponent) {
        const SubBottleDraggableComponent* bottle = ref.Get();
        if (!bottle) {
            out.push_back(where + " has a missing entry");
            // A missing entry adds no fluid, so it usually brings the closing count message as
            // well.
            continue;
        }
        fluids.insert(bottle->Type);
        // One live renderer among the bottle's pictures is enough.
        bool drawn = std::any_of(bottle->_sr.begin(), bottle->_sr.end(), [](const auto& sr) { return sr.Get(); });
        if (!bottle->_boxCollider.Get() || !drawn)
            out.push_back(where + ": " + bottle->GetGameObject().Path() + " needs a box collider and a picture");
    }
    // Both counts are needed: wash, wash and oil make three bottles but two fluids, while four
    // bottles can cover all three fluids and still be one too many.
    if (fluids.size() != 3 || step._subComponent.size() != 3)
        out.push_back(where + " must hold one bottle of each fluid (" + std::to_string(step._subComponent.size()) +
                      " given)");
}

void CheckLift(const AbstractModuleModel& module, std::vector<std::string>& out) {
    std::string where = module.GetGameObject().Path();
    // The true argument makes the search include inactive children, so a lift that is switched off
    // at the start is still found.
    auto* lift = module.GetGameObject().GetComponentInChildren<ElevatorComponent>(true);
    if (!lift) {
        out.push_back(where + ": the on-demand engine station has no ElevatorComponent");
        return;
    }
    if (!lift->UseCompliteLoad || lift->UseCompliteUp || lift->UseCompliteDownUp || lift->UseCompliteDown)
        out.push_back(where + ": ElevatorComponent must end its step with UseCompliteLoad alone");
    if (module.Type != ModuleType::EngineModule)
        out.push_back(where + ": the on-demand engine station's Type must be EngineModule");
}

}  // namespace

std::vector<std::string> CheckEngineFillers(engine::GameObject& car) {
    std::vector<std::string> out;
    auto* system = car.GetComponent<EEngineSystemComponent>();
    if (!system) return {car.Path() + ": the car has no EEngineSystemComponent"};
    auto* registry = car.GetComponent<EntityCProvider>();
    // A car with no registry at all fails this test too and gets the same message.
    bool listed = registry && std::any_of(registry->Components.begin(), registry->Components.end(),
                                          [system](const auto& c) { return c.Get() == system; });
    if (!listed) out.push_back(car.Path() + ": EEngineSystemComponent is not listed in the EntityCProvider");
    // The loop below asks for fillers 0 to 2, so any other count ends the check here.
    if (system->Engines.size() != 3) {
        out.push_back(car.Path() + ": EEngineSystemComponent.Engines must hold three fillers");
        return out;
    }
    for (int i = 0; i < 3; ++i) {
        const EEngineColliderComponent* filler = system->Filler(i);
        // An empty place in the list is reported as missing; otherwise the phrase completes a line
        // such as "Engines[2] has no Cup".
        std::string problem = filler ? FillerProblem(*filler, i) : "is missing";
        if (!problem.empty())
            out.push_back(car.Path() + ": EEngineSystemComponent.Engines[" + std::to_string(i) + "] " + problem);
    }
    return out;
}

std::vector<std::string> CheckEngineStation(engine::GameObject& station) {
    std::vector<std::string> out;
    for (auto* step : station.GetComponentsInChildren<PourOilComponent>(true)) CheckBottles(*step, out);
    auto* module = station.GetComponent<AbstractModuleModel>();
    bool tutored = station.GetComponentInChildren<EngineTutorComponent>(true) != nullptr;
    if (module && tutored) CheckLift(*module, out);
    return out;
}

}  // namespace game
