/*
 * Checks that a player on the scanning stage can reach the repairs the cars need.
 * CheckStationChoice finds the station choice under the stage, counts its icon lists per car type,
 * then hands each list to CheckIconList, the cars to CheckCars and the stage to CheckLift. The
 * helpers share no state but the `problems` vector, to which they append in that order. A stage
 * without a station choice ends the check at once, so its lift is not looked at either.
 */
#include "HubChecks.h"

#include <map>

#include "engine/Core/EnumNames.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"
#include "game/visit/Hub/SelectModuleComponent.h"
#include "game/visit/Hub/SubSelectModuleButtonComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"

namespace validator {

namespace {

using game::ModuleType;
using game::SubSelectModuleButtonComponent;
using Icons = std::vector<engine::WeakRef<SubSelectModuleButtonComponent>>;

// Looks at the row's type alone; whether the template named in that row can be built is not tested
// here.
bool HasTemplate(const game::ModuleConfig& stations, ModuleType type) {
    for (const game::ModuleConfigModel& row : stations.Modules) {
        if (row.Type == type) return true;
    }
    return false;
}

void CheckIconList(const std::string& where, const Icons& icons, const game::ModuleConfig& stations,
                   std::vector<std::string>& problems) {
    // Counts icons per station within this one list; the same station in another car type's list
    // is no duplicate.
    std::map<ModuleType, int> seen;
    for (size_t i = 0; i < icons.size(); ++i) {
        SubSelectModuleButtonComponent* icon = icons[i].Get();
        // An empty reference is reported by its index, as there is no object to take a path from,
        // and must be skipped before the type is read.
        if (!icon) {
            problems.push_back(where + ".SubSelectButton[" + std::to_string(i) + "]: the icon is missing");
            continue;
        }
        const std::string station = engine::EnumName(icon->Type);
        // Testing for exactly 2 gives one line per repeated station: three icons of one station
        // count 1, 2, 3 and report only at the second.
        if (++seen[icon->Type] == 2) problems.push_back(where + ": two icons of the station " + station);
        if (!HasTemplate(stations, icon->Type)) {
            problems.push_back(icon->GetGameObject().Path() + ": the station " + station +
                               " has no template in ModuleConfig");
        }
    }
}

// Matches each car's target stations against the icon lists of its type. A car type without a list
// adds nothing here, since CheckStationChoice has already reported that list as absent. When a
// type has two lists, each is checked alone, so an icon in one does not make up for its absence in
// the other.
void CheckCars(const std::string& where, const game::SelectModuleComponent& hub, const std::vector<CarStations>& cars,
               std::vector<std::string>& problems) {
    for (const CarStations& car : cars) {
        for (const game::SubScanningBtnModel& list : hub._subComponentBtns) {
            if (list.EntitySelectType != car.Type) continue;
            for (ModuleType station : car.Stations) {
                bool found = false;
                // The reference is tested before its type is read, so an empty slot counts as no
                // icon.
                for (const auto& icon : list.SubSelectButton) found = found || (icon.Get() && icon->Type == station);
                if (found) continue;
                problems.push_back(where + " " + engine::EnumName(car.Type) + ": no icon of the station " +
                                   engine::EnumName(station) + ", a target of the car template \"" + car.Template +
                                   "\"");
            }
        }
    }
}

// Takes the lift from the component registry of the stage's own module, not from a search of the
// children, so a lift that is present but unlisted is reported as absent. A stage with no module
// or no registry ends in that same line.
void CheckLift(engine::GameObject& stage, std::vector<std::string>& problems) {
    auto* module = stage.GetComponent<game::AbstractModuleModel>();
    game::ModuleComponentProvider* registry = module ? module->ComponentProvider.Get() : nullptr;
    game::ElevatorComponent* lift = nullptr;
    if (registry) {
        for (const auto& ref : registry->Components) {
            // The cast gives null for an empty reference as well as for another component type.
            // The loop runs on after a match, so with several lifts listed the last one is
            // checked.
            if (auto* found = dynamic_cast<game::ElevatorComponent*>(ref.Get())) lift = found;
        }
    }
    if (!lift) {
        problems.push_back(stage.Path() + ": the scanning stage lists no lift among its components");
        return;
    }
    const std::string where = lift->GetGameObject().Path() + ": ElevatorComponent";
    for (game::ElevatorMoveType move : {game::ElevatorMoveType::Up, game::ElevatorMoveType::DownUp}) {
        bool set = false;
        for (const auto& settings : lift->_elevatorAnimationSettingModels) set = set || settings.Type == move;
        if (!set)
            problems.push_back(where + "._elevatorAnimationSettingModels: no settings of " + engine::EnumName(move));
    }
    const std::pair<const char*, bool> flags[] = {{"UseCompliteUp", lift->UseCompliteUp},
                                                  {"UseCompliteDownUp", lift->UseCompliteDownUp},
                                                  {"UseCompliteDown", lift->UseCompliteDown},
                                                  {"UseCompliteLoad", lift->UseCompliteLoad}};
    for (const auto& [flag, on] : flags) {
        if (on) problems.push_back(where + "." + flag + ": on, so a move would end the scanning stage's step");
    }
}

}  // namespace

std::vector<std::string> CheckStationChoice(engine::GameObject& stage, const std::vector<CarStations>& cars,
                                            const game::ModuleConfig& stations) {
    std::vector<std::string> problems;
    auto* hub = stage.GetComponentInChildren<game::SelectModuleComponent>(true);
    if (!hub) {
        problems.push_back(stage.Path() + ": the scanning stage has no station choice");
        return problems;
    }
    const std::string where = hub->GetGameObject().Path() + ": SelectModuleComponent._subComponentBtns";
    for (game::EntitySelectType type : engine::EnumValues<game::EntitySelectType>()) {
        // None is no car type and needs no list; a list that carries it still has its icons
        // checked below.
        if (type == game::EntitySelectType::None) continue;
        int lists = 0;
        // Each comparison adds 0 or 1. A total of 0 or of more than 1 is a breach, and three lists
        // still give a single line.
        for (const game::SubScanningBtnModel& list : hub->_subComponentBtns) lists += list.EntitySelectType == type;
        if (lists == 0) problems.push_back(where + ": no icon list of the car type " + engine::EnumName(type));
        if (lists > 1) problems.push_back(where + ": two icon lists of the car type " + engine::EnumName(type));
    }
    for (const game::SubScanningBtnModel& list : hub->_subComponentBtns) {
        CheckIconList(where + " " + engine::EnumName(list.EntitySelectType), list.SubSelectButton, stations, problems);
    }
    CheckCars(where, *hub, cars, problems);
    CheckLift(stage, problems);
    return problems;
}

}  // namespace validator
