/*
 * Exercises the two checkers that describe faults in a car's rust setup and in a grinder station
 * as lists of messages. Each test first expects an empty list from sound data, then spoils some
 * fields and compares the whole list, so the wording, number and order of the messages all count.
 * The expected texts are put together from the live object names and counts, so they follow the
 * scene's data. A visit has to be started first, since the car and its calculator are taken from
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DerustScene.h"
#include "engine/Core/Engine.h"
#include "game/stations/bodywork/derust/DerustRules.h"
#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"

namespace paint_test {

using namespace game;

class DerustRulesTest : public DerustScene {
protected:
    // Dereferenced without a check, so a car must be present and carry the component.
    ERustPointCalculatorComponent& Calculator() const {
        return *Car().GetEntityComponent<ERustPointCalculatorComponent>();
    }
    // A fresh copy of a station template, inactive.
    engine::GameObject& Station(const char* name) { return *Engine().Instantiate(name, nullptr); }
};

// The car's rust positions and its body's sorting order against the derust mask's range 20 to 100: the body at
// 10 (its layers at 11) is sound, at 19 its upper layer lies in the range, at 50 the body itself does.
TEST_F(DerustRulesTest, ACarNeedsRustPositionsAndABodyOutsideTheMaskRange) {
    Build();
    StartVisit();
    Step();
    const std::string car = Car().GetGameObject().Name();
    // The car's messages begin with its bare object name, while the station's messages below begin
    // with the object's full path.
    const std::string at = car + ": ERustPointCalculatorComponent";
    struct Row {
        const char* name;
        std::function<void(ERustPointCalculatorComponent&)> breakIt;
        std::vector<std::string> problems;
    };
    const std::vector<Row> rows = {
        {"sound", [](auto&) {}, {}},
        {"no positions",
         [](auto& c) { c.RustPoints.clear(); },
         {at + ".RustPoints: no rust position, so the grinder never finishes"}},
        {"body at 19",
         [](auto& c) { c.TargetSpriteRenderer->SetSortingOrder(19); },
         {at + ".TargetSpriteRenderer: the body sorts at 19, so it or its upper layer lies in the derust mask's range "
               "20 to 100"}},
        {"body at 50",
         [](auto& c) { c.TargetSpriteRenderer->SetSortingOrder(50); },
         {at + ".TargetSpriteRenderer: the body sorts at 50, so it or its upper layer lies in the derust mask's range "
               "20 to 100"}},
    };
    for (const Row& row : rows) {
        ERustPointCalculatorComponent& calculator = Calculator();
        // A copy, not a reference: the "no positions" row clears the original list, and the copy
        // is what brings it back.
        std::vector<engine::Vec3> positions = calculator.RustPoints;
        int order = calculator.TargetSpriteRenderer->SortingOrder();
        row.breakIt(calculator);
        // A failed expectation does not leave the loop body, so the car is still restored for the
        // next row.
        EXPECT_EQ(CheckDerustCar(Car().GetGameObject()), row.problems) << row.name;
        // Each row must start from a sound car. Without this, "body at 19" would also report the
        // positions cleared by the row before it.
        calculator.RustPoints = positions;
        calculator.TargetSpriteRenderer->SetSortingOrder(order);
    }
}

// The game's stations are sound; more microbes than a car has stains, or a lift whose last step has no ender or
// two, or that lacks a move's settings, is named.
TEST_F(DerustRulesTest, AStationNeedsFewMicrobesEnoughAndALiftWithOneEnder) {
    Build();
    StartVisit();
    Step();
    const std::vector<const ERustPointCalculatorComponent*> cars = {&Calculator()};
    for (const char* name :
         {"DerustModule", "DerustModuleDynamic", "EliminationCorrosionModule", "EliminationCorrosionModuleDynamic"}) {
        EXPECT_EQ(CheckDerustStation(Station(name), cars), std::vector<std::string>{}) << name;
    }
    // Taken from the car, so that one more microbe than this is the smallest number that must be
    // refused.
    const int stains = static_cast<int>(Calculator().RustPoints.size());
    engine::GameObject& station = Station("EliminationCorrosionModule");
    auto& microbes = *station.GetComponentInChildren<DerustMicrobeComponent>(true);
    auto& lift = *station.GetComponentInChildren<DerustElevatorComponent>(true);
    const std::string liftAt = lift.GetGameObject().Path() + ": DerustElevatorComponent";
    microbes._startMicrobesCount = stains + 1;
    // Three separate lift faults at once. The template already ends its last step through the load
    // screen, so switching UseCompliteUp on gives it a second ender. Dropping the last settings
    // entry removes the one for Up.
    lift.UseCompliteDownUp = false;
    lift.UseCompliteUp = true;
    lift._elevatorAnimationSettingModels.pop_back();
    // Expects the microbe count first, then the lift's flags, then its settings.
    EXPECT_EQ(
        CheckDerustStation(station, cars),
        (std::vector<std::string>{
            microbes.GetGameObject().Path() + ": DerustMicrobeComponent._startMicrobesCount: " +
                std::to_string(stains + 1) + " microbes for the car " + Car().GetGameObject().Name() + " with only " +
                std::to_string(stains) + " rust positions",
            liftAt + ".UseCompliteDownUp: is off, so the station stops once the car has come up",
            liftAt + ": exactly one of UseCompliteUp and UseCompliteLoad (with _useLoadScreen) must be on, or the "
                     "station's last step ends twice",
            liftAt + "._elevatorAnimationSettingModels: no settings for Up",
        }));
    // Exactly as many microbes as stains is allowed: the second list has no message about them.
    microbes._startMicrobesCount = stains;
    lift.UseCompliteDownUp = true;
    lift.UseCompliteUp = false;
    // UseCompliteLoad counts as an ender only together with the load screen, so with UseCompliteUp
    // off as well no ender is left.
    lift._useLoadScreen = false;
    // The front entry is the DownUp one. Its copy brings the list back to its old length, yet Up
    // is still missing, so both a duplicate and a gap are reported.
    lift._elevatorAnimationSettingModels.push_back(lift._elevatorAnimationSettingModels.front());
    EXPECT_EQ(
        CheckDerustStation(station, cars),
        (std::vector<std::string>{
            liftAt + ": exactly one of UseCompliteUp and UseCompliteLoad (with _useLoadScreen) must be on, or the "
                     "station's last step never ends",
            liftAt + "._elevatorAnimationSettingModels: DownUp listed twice",
            liftAt + "._elevatorAnimationSettingModels: no settings for Up",
        }));
}

}  // namespace paint_test
