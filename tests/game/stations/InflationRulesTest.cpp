#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/inflation/InflationStationRules.h"
#include "game/stations/mechanical/inflation/InflationStationTemplate.h"
#include "game/stations/mechanical/inflation/NippleDockingComponent.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

class InflationRules : public testing_support::HeadlessEngine {
protected:
    InflationRules() {
        RegisterInflationStationTemplates();
        SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS);
        holder.SetActive(false);
    }
    GameObject& Build() { return *Engine().Instantiate("InflatingWheelModuleDynamic", &holder.GetTransform()); }

    GameObject& holder = Create("Holder");
};

struct LiftFlags {
    bool downUp, up, load;
    const char* breach;  // a text the one problem contains; null: sound
};

// The lift must end step 1 at the end of its DownUp move, and the last step exactly once: at the end of its Up
// move or of its loading screen, not both (a step ended twice would skip one) and not neither (the station would
// never end).
TEST_F(InflationRules, TheLiftEndsStepOneAndTheLastStepOnce) {
    const LiftFlags cases[] = {
        {true, true, false, nullptr},
        {true, false, true, nullptr},
        {false, true, false, "UseCompliteDownUp"},
        {true, true, true, "exactly one"},
        {true, false, false, "exactly one"},
    };
    for (const LiftFlags& c : cases) {
        SCOPED_TRACE(c.breach ? c.breach : "sound");
        GameObject& station = Build();
        auto& lift = *station.GetComponentInChildren<ElevatorComponent>(true);
        lift.UseCompliteDownUp = c.downUp;
        lift.UseCompliteUp = c.up;
        lift.UseCompliteLoad = c.load;
        std::vector<std::string> problems = CheckInflationStation(station);
        if (!c.breach) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.breach), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find("InflatingWheelModuleDynamic"), std::string::npos) << problems[0];
    }
}

// A docking step without its dimmer is named; the configuration may not give the engine's fixed-route class for
// the inflation station.
TEST_F(InflationRules, TheDockingStepNeedsItsDimmerAndTheConfigurationTheOnDemandStation) {
    GameObject& station = Build();
    auto& dimmer = *station.GetComponentInChildren<SubBGFadeComponent>(true);
    auto& parts = *station.GetComponentInChildren<NippleDockingComponent>(true)->_subProvider.Get();
    std::erase(parts.Components, WeakRef<AbstractSubModuleComponent>(&dimmer));
    std::vector<std::string> problems = CheckInflationStation(station);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("lists no SubBGFadeComponent"), std::string::npos) << problems[0];

    EXPECT_EQ(CheckInflationTemplateName("InflatingWheelModuleDynamic"), "");
    EXPECT_NE(CheckInflationTemplateName("InflatingWheelModule"), "");
}

}  // namespace
