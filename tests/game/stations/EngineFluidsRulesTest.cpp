/*
 * Checks the fluid rules first against a car and both station forms as built, which must give no
 * problems, and then against data broken on purpose. A table pairs each breach with the check to
 * run and a piece of the message it must give. The breaches are applied to one car and one station
 * and are not undone, so they pile up from row to row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/EngineFluidsRules.h"
#include "game/stations/mechanical/engine/EngineStationTemplate.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

class EngineFluidsRules : public testing_support::HeadlessEngine {
protected:
    GameObject& Holder() {
        GameObject& holder = Create("Holder");
        holder.SetActive(false);
        return holder;
    }
    GameObject& Built(GameObject& root) {
        root.GetTransform().SetParent(&Holder().GetTransform(), false);
        return root;
    }
    // Looks for the text anywhere inside a problem, so a row can quote just part of a message; an
    // empty problem list gives false.
    static bool Names(const std::vector<std::string>& problems, const std::string& line) {
        for (const std::string& p : problems) {
            if (p.find(line) != std::string::npos) return true;
        }
        return false;
    }
};

// The car templates and both station forms as built meet the rules; each breach is told.
TEST_F(EngineFluidsRules, TheRulesNameWhatTheDataBreaks) {
    RegisterCarTemplates();
    GameObject& car = *Engine().Instantiate("Car_PassengerCar", &Holder().GetTransform());
    // Comparing with an empty list, rather than asking for empty(), makes a failure print the
    // unexpected problems.
    EXPECT_EQ(CheckEngineFillers(car), std::vector<std::string>{});
    GameObject& onDemand = Built(BuildEngineModuleDynamic(Engine()));
    GameObject& fixed = Built(BuildEngineModule(Engine()));
    EXPECT_EQ(CheckEngineStation(onDemand), std::vector<std::string>{});
    EXPECT_EQ(CheckEngineStation(fixed), std::vector<std::string>{});

    struct Row {
        const char* breach;
        std::function<void()> apply;
        std::function<std::vector<std::string>()> check;
        const char* told;
    };
    // These are references into the live objects, so a change made through them is what the next
    // check reads.
    auto& fillers = *car.GetComponent<EEngineSystemComponent>();
    auto& bottles = onDemand.GetComponentInChildren<PourOilComponent>(true)->_subComponent;
    auto& lift = *onDemand.GetComponentInChildren<ElevatorComponent>(true);
    auto fillersOf = [&] { return CheckEngineFillers(car); };
    auto stationOf = [&] { return CheckEngineStation(onDemand); };
    // Row order counts: the first swap touches entries 0 and 1, so entry 2 is still in place for
    // the next row. Removing one bottle leaves the 2 that the message reports.
    const Row rows[] = {
        {"fillers out of order", [&] { std::swap(fillers.Engines[0], fillers.Engines[1]); }, fillersOf,
         "Engines[0] is not of the fluid"},
        {"a filler without its cap", [&] { fillers.Filler(2)->Cup = nullptr; }, fillersOf, "Engines[2] has no Cup"},
        {"two bottles", [&] { bottles.pop_back(); }, stationOf, "one bottle of each fluid (2 given)"},
        {"a second lift flag", [&] { lift.UseCompliteUp = true; }, stationOf, "UseCompliteLoad alone"},
        {"another type", [&] { onDemand.GetComponent<AbstractModuleModel>()->Type = ModuleType::WashModule; },
         stationOf, "Type must be EngineModule"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.breach);
        row.apply();
        // Problems from earlier rows are still in the list, so the row's line is searched for
        // instead of comparing the whole list.
        EXPECT_TRUE(Names(row.check(), row.told)) << ::testing::PrintToString(row.check());
    }
}

}  // namespace
