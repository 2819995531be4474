/*
 * Runs the puzzle's two rule checks, one for cars and one for stations, on objects built from the
 * game's own templates. The first test expects no problems from the templates as registered. The
 * second damages a copy and looks for the matching message. Both tests register the templates
 * before building, because the copies are instantiated by name.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/bodywork/puzzle/EBrokenItemListComponent.h"
#include "game/stations/bodywork/puzzle/EItemDragComponent.h"
#include "game/stations/bodywork/puzzle/ERemovableDragComponent.h"
#include "game/stations/bodywork/puzzle/PuzzleRules.h"
#include "game/stations/bodywork/puzzle/PuzzleStationTemplate.h"
#include "game/stations/bodywork/puzzle/RemovableItemComponent.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

class PuzzleRules : public testing_support::HeadlessEngine {
protected:
    // The holder is switched off before the template is instantiated under it, so the copy is not
    // active in the hierarchy while the checks read it.
    GameObject& Built(const char* name) {
        GameObject& holder = Engine().CreateGameObject("Holder");
        holder.SetActive(false);
        return *Engine().Instantiate(name, &holder.GetTransform());
    }
    // Matches by substring, so a row needs only the telling piece of a message; an empty problem
    // list gives false.
    bool Names(const std::vector<std::string>& problems, const std::string& line) {
        for (const std::string& p : problems) {
            if (p.find(line) != std::string::npos) return true;
        }
        return false;
    }
};

// Every car with a puzzle has five parts, the wheels last; the monster truck has none; both stations hold a slot
// for each and choose at least one.
TEST_F(PuzzleRules, TheGamesCarsAndStationsKeepThem) {
    RegisterCarTemplates();
    RegisterPuzzleStationTemplates();
    for (const char* name : {"Car_PassengerCar", "Car_Minivan", "Car_MonsterTruck", "Car_Truck", "Car_SportCar"}) {
        GameObject& car = Built(name);
        EXPECT_EQ(CheckPuzzleCar(car), std::vector<std::string>{}) << name;
        // The name is wrapped in a string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(PuzzlePartsOf(car), std::string(name) == "Car_MonsterTruck" ? 0 : 5) << name;
    }
    for (const char* name : {"PuzzleModule", "PuzzleModuleDynamic"}) {
        EXPECT_EQ(CheckPuzzleStation(Built(name), 5), std::vector<std::string>{}) << name;
    }
}

// What a broken car or station is told, one breach each.
TEST_F(PuzzleRules, TheRulesNameWhatACarOrStationBreaks) {
    RegisterCarTemplates();
    RegisterPuzzleStationTemplates();
    struct Row {
        const char* what;
        std::function<void(GameObject&)> breakIt;
        const char* line;
    };
    // The cars have five parts with ids 0 to 4, so a listed 5 is the first value out of range.
    const Row cars[] = {
        {"no part", [](GameObject& c) { c.GetComponent<ERemovableDragComponent>()->ItemSettings.clear(); },
         "has no removable part"},
        {"an id out of place", [](GameObject& c) { c.GetComponent<EItemDragComponent>()->ItemSettings[2].Id = 3; },
         "EItemDragComponent.ItemSettings 2 has the id 3"},
        {"a listed id past the parts",
         [](GameObject& c) { *c.GetComponent<EBrokenItemListComponent>()->BrokenId = {5}; }, "BrokenId holds 5"},
        {"a wheel not last",
         [](GameObject& c) {
             auto& items = c.GetComponent<EItemDragComponent>()->ItemSettings;
             // Swapping only the types keeps the ids and the count valid: a wheel moves to the
             // front and a part that is no wheel ends up last.
             std::swap(items[0].Type, items[4].Type);
         },
         "must end with the two wheels"},
    };
    for (const Row& row : cars) {
        SCOPED_TRACE(row.what);
        // A fresh truck for each row keeps one row's damage out of the next.
        GameObject& car = Built("Car_Truck");
        row.breakIt(car);
        EXPECT_TRUE(Names(CheckPuzzleCar(car), row.line));
    }
    GameObject& station = Built("PuzzleModuleDynamic");
    // The argument true includes inactive objects, which matters here because the station sits
    // under the switched-off holder.
    station.GetComponentInChildren<RemovableItemComponent>(true)->_maxRemovableComponent = 0;
    // One call must report both breaches: the limit of 0 and the five slots against six parts.
    std::vector<std::string> problems = CheckPuzzleStation(station, 6);
    EXPECT_TRUE(Names(problems, "_maxRemovableComponent is below 1"));
    EXPECT_TRUE(Names(problems, "the shelf has 5 slots for 6 parts"));
}

}  // namespace
