/*
 * Runs the engine station's rule checks over cars, built steps and conveyors, first as built and
 * then with one thing broken at a time or a few together. The checks return their problems as
 * text, and the tests search that text for the expected line. The car test builds a new car for
 * each breach, so rows cannot affect one another. The step test keeps changing the same two steps,
 * so its later checks still see the earlier changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/stations/mechanical/engine/AirGunStepBuilder.h"
#include "game/stations/mechanical/engine/ECreatSmokeAirGunComponent.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EGearComponent.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"
#include "game/stations/mechanical/engine/EngineGearsReplacementComponent.h"
#include "game/stations/mechanical/engine/EngineStationRules.h"
#include "game/stations/mechanical/engine/NewGearsStepBuilder.h"
#include "game/stations/mechanical/kit/ConveyorRules.h"
#include "game/stations/mechanical/kit/SubConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubOilConveyorMoveComponent.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

class EngineRules : public testing_support::HeadlessEngine {
protected:
    // Built out of sight.
    GameObject& Holder() {
        // Each call makes a new holder that is switched off, so two cars never share a parent.
        GameObject& holder = Create("Holder");
        holder.SetActive(false);
        return holder;
    }
    // Registers the templates on every call, so registering has to bear being repeated within one
    // test.
    GameObject& Car(const char* name) {
        RegisterCarTemplates();
        return *Engine().Instantiate(name, &Holder().GetTransform());
    }
    // Matches part of a problem's text, which lets a breach raise further problems without failing
    // its row.
    static bool Names(const std::vector<std::string>& problems, const std::string& line) {
        for (const std::string& p : problems) {
            if (p.find(line) != std::string::npos) return true;
        }
        return false;
    }
};

// The templates as built meet every rule; each breach is told, naming the car and the rule.
TEST_F(EngineRules, TheRulesNameWhatACarBreaks) {
    EXPECT_TRUE(CheckEngineCar(Car("Car_Minivan")).empty());
    using Set = EEngineGearsSystemComponent;
    using Smoke = ECreatSmokeAirGunComponent;
    struct Row {
        const char* what;
        // Gets the car as well as the two components, because the last row has to reach the car's
        // provider list.
        std::function<void(GameObject&, Set&, Smoke&)> breakIt;
        const char* line;
    };
    // The lines start with the car's name, so they fit the truck built in the loop and no other
    // car. The gear counts sit just outside the range: 0 breaks nothing, and 6 is one more than
    // the 5 slots.
    const Row rows[] = {
        {"no broken gear", [](GameObject&, Set& s, Smoke&) { s._brokenGear = 0; },
         "Car_Truck: EEngineGearsSystemComponent._brokenGear: 0 breaks no gear, so the gear steps never end"},
        {"more broken gears than slots", [](GameObject&, Set& s, Smoke&) { s._brokenGear = 6; },
         "Car_Truck: EEngineGearsSystemComponent._brokenGear: 6 is more than the 5 slots"},
        {"a slot without its dot", [](GameObject&, Set& s, Smoke&) { s._gears[3].Gear->_dotGear = nullptr; },
         "Car_Truck: EEngineGearsSystemComponent slot 3: has no dot"},
        {"a missing look", [](GameObject&, Set& s, Smoke&) { s._gears[1].GearSprite[2] = nullptr; },
         "Car_Truck: EEngineGearsSystemComponent slot 1: lacks one of its four looks"},
        {"no puff", [](GameObject&, Set&, Smoke& s) { s.SmokePoints.clear(); },
         "Car_Truck: ECreatSmokeAirGunComponent: the car has no dust puff, so the air-gun step never ends"},
        {"an active puff", [](GameObject&, Set&, Smoke& s) { s.SmokePoints[2]->GetGameObject().SetActive(true); },
         "Car_Truck: ECreatSmokeAirGunComponent puff 2: is active"},
        {"orders the wrong way round",
         [](GameObject&, Set&, Smoke& s) {
             // The lower order comes first in the pair, so 18 before 14 puts it above the higher
             // one.
             s.SmokePoints[0]->_layer = {18, 14};
         },
         "Car_Truck: ECreatSmokeAirGunComponent puff 0: _layer's lower order is above its higher one"},
        {"an unlisted gear set",
         [](GameObject& car, Set& s, Smoke&) {
             // Takes just the list entry out, matching it by address; the gear set itself stays on
             // the car, so the check can still find it and miss it in the list.
             std::erase_if(car.GetComponent<EntityCProvider>()->Components,
                           [&s](const auto& c) { return c.Get() == &s; });
         },
         "Car_Truck: EEngineGearsSystemComponent is not listed in the car's EntityCProvider"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh truck per row keeps the previous breach out of this row's problems.
        GameObject& car = Car("Car_Truck");
        row.breakIt(car, *car.GetComponent<Set>(), *car.GetComponent<Smoke>());
        std::vector<std::string> problems = CheckEngineCar(car);
        // Also guards the front() call in the next message, which is invalid on an empty list.
        ASSERT_FALSE(problems.empty());
        EXPECT_TRUE(Names(problems, row.line)) << problems.front();
    }
}

// The steps as built meet the step rules for up to five broken gears; a step with nothing to show, or too few
// conveyor gears, is told, and so are two slides moving one conveyor.
TEST_F(EngineRules, TheStepRulesNameWhatAStationBreaks) {
    // Both steps go under one holder, so a single check from this root covers them together.
    GameObject& steps = Holder();
    AirGunStep air = BuildAirGunStep(Engine(), steps.GetTransform());
    NewGearsStep gears = BuildNewGearsStep(Engine(), steps.GetTransform());
    EXPECT_TRUE(CheckEngineSteps(steps, 5).empty());
    EXPECT_TRUE(CheckConveyors(steps).empty());
    // Nothing in the steps has changed here; asking for 6 broken gears instead of 5 is enough,
    // since the conveyor carries 5 gears.
    EXPECT_TRUE(Names(CheckEngineSteps(steps, 6),
                      "EngineGearsReplacementComponent._subComponent: 5 conveyor gears "
                      "for up to 6 broken gears"));
    // Both settings are broken before one check, which shows that the first problem found does not
    // hide the second.
    air.Step._smoke = 0;
    air.Step._smokeSprite.clear();
    std::vector<std::string> problems = CheckEngineSteps(steps, 5);
    EXPECT_TRUE(Names(problems, "EngineAirGunComponent._smoke: shows no puff, so the step never ends"));
    EXPECT_TRUE(Names(problems, "EngineAirGunComponent._smokeSprite: has no puff picture"));

    auto& second = gears.Step.GetGameObject().AddComponent<SubOilConveyorMoveComponent>();
    // Sharing the conveyor is what makes the breach: both slides now point at the same object, and
    // that is what the conveyor rule reports.
    second._conveyor = gears.Conveyor._conveyor;
    EXPECT_TRUE(Names(CheckConveyors(steps), "two conveyor slides move this one conveyor"));
}

}  // namespace
