#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineScene.h"
#include "engine/Core/GameObject.h"

using namespace engine;
using namespace game;

namespace stations_test {

namespace {

// The engine run part of the real fixed-route station, on the car of a visit just started, run directly.
class EngineRun : public EngineScene {
protected:
    void SetUp() override {
        Build(false);
        StartVisit();
        Step();
    }
    SubEngineAnimationComponent& Run() const { return FluidsPart<SubEngineAnimationComponent>(); }
    EEngineColliderComponent& Oil() const { return FillerOf(Bottle::OilBottle); }
    Vec3 Piston(int k) const { return Oil().Pistons[static_cast<size_t>(k)].Piston->LocalPosition(); }
    Vec3 Far(int k) const { return Oil().Pistons[static_cast<size_t>(k)].Target->LocalPosition(); }
};

bool Near(Vec3 a, Vec3 b) {
    return Vec3::Distance(a, b) < 0.02f;
}

}  // namespace

// With _timeOn 9 s each piston and mechanism phase takes 1 s: out by 1 s, seven legs back and forth ending with the
// first piston home and the second out at 8 s, the second home at 9 s; the fillers shake on to 10 s, then the run
// calls back once.
TEST_F(EngineRun, PhasesOfNineSeconds) {
    Run()._timeOn = 9;
    Run()._timeOff = 1;
    int calls = 0;
    Run().SetAnimation([&] { ++calls; });
    float a = Oil().MechaEngines.Amplitude;
    struct Edge {
        double at;
        int phase;
        Vec3 p1, p2;
        float angle;
    };
    const Edge edges[] = {
        {0.95, 1, Far(0), {}, a},  {1.05, 2, Far(0), {}, a}, {7.95, 2, {}, Far(1), -a},
        {8.05, 3, {}, Far(1), -a}, {9.05, 3, {}, {}, 0},
    };
    double start = Now();
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.at);
        while (Now() - start < edge.at) Step();
        EXPECT_EQ(Run().PistonPhase(), edge.phase);
        EXPECT_EQ(Run().MechaPhase(), edge.phase);
        if (edge.at < 1 || edge.at > 9) {
            EXPECT_TRUE(Near(Piston(0), edge.p1));
            EXPECT_TRUE(Near(Piston(1), edge.p2));
        }
        EXPECT_EQ(calls, 0);
    }
    EXPECT_NEAR(Oil().MechaEngines.Mechanic->LocalEulerAngles().z, 0, 0.1f);
    StepSeconds(1.1);
    EXPECT_EQ(calls, 1);
    StepSeconds(1);
    EXPECT_EQ(calls, 1);
}

// Only an oil filler with exactly two pistons pumps them; the rest of the run is the same.
TEST_F(EngineRun, PistonsMoveOnlyAsAPair) {
    const std::vector<PistonEngine> pair = Oil().Pistons;
    for (size_t count : {0u, 1u, 2u, 3u}) {
        SCOPED_TRACE(count);
        std::vector<PistonEngine> pistons = pair;
        if (count == 3) pistons.push_back({pair[0].Target, pair[1].Target});
        pistons.resize(count);
        Oil().Pistons = pistons;
        for (const PistonEngine& p : pistons) p.Piston->SetLocalPosition({});
        int calls = 0;
        Run().SetAnimation([&] { ++calls; });
        StepSeconds(Run()._timeOn / 9);
        bool moved = false;
        for (const PistonEngine& p : pistons) moved = moved || !Near(p.Piston->LocalPosition(), {});
        EXPECT_EQ(moved, count == 2);
        ASSERT_TRUE(StepUntil([&] { return calls == 1; }, Run()._timeOn + Run()._timeOff));
    }
}

// The start and idle clips of each car type, one after the other on the loop source; a type outside the table
// plays nothing.
TEST_F(EngineRun, EngineSoundsByCarType) {
    Run().SetAnimation({});
    Run().Clear();
    struct Row {
        EntitySelectType type;
        std::vector<std::string> clips;
    };
    const Row rows[] = {
        {EntitySelectType::PassengerCar, {"Car_Engine_Start_9_Engine", "idle_taxi_Engine"}},
        {EntitySelectType::Minivan, {"start_bus_Engine", "idle_bus_Engine"}},
        {EntitySelectType::MonsterTruck, {"MonsterTruck_startup_Engine", "MonsterTruck_idle_Engine"}},
        {EntitySelectType::Truck, {"Truck_Engine_Start_4_Engine", "Truck_Engine_Loop_3_Arrival"}},
        {EntitySelectType::SportCar, {"start_bus_Engine", "ATV_Engine_Loop_3_Arrival"}},
        {static_cast<EntitySelectType>(42), {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumName(row.type));
        StepSeconds(12);
        size_t before = ClipsOn(AudioSourceType::Loop).size();
        Run().PlayEngineSound(row.type);
        StepSeconds(12);
        std::vector<std::string> clips = ClipsOn(AudioSourceType::Loop);
        EXPECT_EQ(std::vector<std::string>(clips.begin() + static_cast<long>(before), clips.end()), row.clips);
    }
}

// Off, the run only waits _timeOff: nothing moves; a cleared run never calls back.
TEST_F(EngineRun, OffOnlyWaitsAndAClearedRunNeverCallsBack) {
    Run().IsUsed = false;
    int calls = 0;
    Vec3 propeller = Oil().Propeller->LocalEulerAngles();
    Run().SetAnimation([&] { ++calls; });
    StepSeconds(Run()._timeOff - 0.1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Oil().Propeller->LocalEulerAngles(), propeller);
    EXPECT_TRUE(Near(Piston(0), {}));
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);

    Run().IsUsed = true;
    Run().SetAnimation([&] { ++calls; });
    StepSeconds(1);
    Run().Clear();
    StepSeconds(Run()._timeOn + Run()._timeOff + 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace stations_test
