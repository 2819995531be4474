/*
 * Runs CheckWheelStation against freshly built stations and compares the list of problem texts it
 * returns. A whole removable module has to give an empty list. Then each table row builds a
 * dynamic station, lets its callback spoil one thing, and expects a single problem containing the
 * row's fragment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "game/stations/mechanical/kit/SubWheelConveyorMoveComponent.h"
#include "game/stations/mechanical/wheel/WheelStationRules.h"
#include "game/stations/mechanical/wheel/WheelStationTemplate.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "support/HeadlessEngine.h"

using namespace game;

namespace {

class WheelStationRules : public testing_support::HeadlessEngine {};

// The station's templates meet the rules; each broken lift flag or a conveyor shared by the new wheel and the bolts
// is named.
TEST_F(WheelStationRules, TheTemplatesHoldAndEachBreachIsNamed) {
    EXPECT_EQ(CheckWheelStation(BuildRemovableModule(Engine())), std::vector<std::string>{});
    struct Row {
        const char* name;
        std::function<void(engine::GameObject&)> spoil;
        const char* says;
    };
    auto lift = [](engine::GameObject& root) { return root.GetComponentInChildren<ElevatorComponent>(true); };
    const Row rows[] = {
        {"sound", [](engine::GameObject&) {}, nullptr},
        {"no down-and-up end", [&](engine::GameObject& r) { lift(r)->UseCompliteDownUp = false; }, "UseCompliteDownUp"},
        {"both ends", [&](engine::GameObject& r) { lift(r)->UseCompliteLoad = true; }, "exactly one"},
        {"no end", [&](engine::GameObject& r) { lift(r)->UseCompliteUp = false; }, "exactly one"},
        {"one conveyor for both steps",
         [](engine::GameObject& r) {
             auto slides = r.GetComponentsInChildren<SubWheelConveyorMoveComponent>(true);
             slides.back()->_conveyor = slides.front()->_conveyor;
         },
         "two conveyor slides"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row spoils a station built for it, so a changed flag does not carry over into the
        // next row.
        engine::GameObject& station = BuildRemoveModuleDynamic(Engine());
        row.spoil(station);
        std::vector<std::string> problems = CheckWheelStation(station);
        if (!row.says) {
            EXPECT_EQ(problems, std::vector<std::string>{});
            continue;
        }
        // Exactly one problem means the breach must not set off a second rule; the assert also
        // stops the test before front() is called on an empty list.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems.front().find(row.says), std::string::npos) << problems.front();
    }
}

}  // namespace
