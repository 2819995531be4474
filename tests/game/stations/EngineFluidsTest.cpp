#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineScene.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Services/PlayerPrefs.h"

using namespace engine;
using namespace game;

namespace stations_test {

namespace {

long Count(const std::vector<std::string>& clips, const std::string& clip) {
    return std::count(clips.begin(), clips.end(), clip);
}

// The fixed-route engine station on the real passenger car, played by finger up to its bottles.
class EngineFluids : public EngineScene {
protected:
    void SetUp() override {
        Build(false);
        PlayToBottles();
    }
    Collider2D& FillerCollider(Bottle type) const {
        return *FillerOf(type).GetGameObject().GetComponent<BoxCollider2D>();
    }
    bool OutlineShown(Bottle type) const { return BottleOf(type)._outline->ActiveSelf(); }
};

}  // namespace

// The oil bottle let go nowhere, then over the washer-fluid filler, wobbles home each time with the error voice and
// sound; over its own filler it pours and stays "held".
TEST_F(EngineFluids, ABottlePoursOnlyOverItsOwnFiller) {
    struct Row {
        const char* where;
        Vec3 at;
        bool pours;
    };
    SubBottleDraggableComponent& oil = BottleOf(Bottle::OilBottle);
    Vec3 home = oil.GetTransform().Position();
    const Row rows[] = {
        {"nowhere", {0, -1, 0}, false},
        {"over another filler", FillerOf(Bottle::WashBottle).GetTransform().Position(), false},
        {"over its own filler", FillerOf(Bottle::OilBottle).GetTransform().Position(), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        size_t errors = Count(ClipsOn(AudioSourceType::Effects), "Error_Engine");
        DropBottle(Bottle::OilBottle, row.at);
        EXPECT_EQ(oil.CompliteBottle, row.pours);
        EXPECT_EQ(oil.Drag, row.pours) << "a pour leaves the bottle counted as held";
        EXPECT_EQ(Count(ClipsOn(AudioSourceType::Effects), "Error_Engine"), errors + (row.pours ? 0 : 1));
        if (row.pours) break;
        StepSeconds(1.8);
        EXPECT_LT(Vec3::Distance(oil.GetTransform().Position(), home), 1e-3f) << "home after the wobble";
        EXPECT_EQ(oil.GetTransform().LocalEulerAngles(), Vec3{}) << "upright again";
        EXPECT_TRUE(OutlineShown(Bottle::OilBottle));
    }
    StepSeconds(3);
    EXPECT_FALSE(OutlineShown(Bottle::OilBottle)) << "a poured bottle keeps its outline hidden";
}

// The pour's moments come from its 5.65 s out-expo sequence: the cap comes off at about 0.45 s, the filler is full
// 2 s later, the pour reports at about 2.54 s with the cap back on, and the bottle hides at 5.65 s.
TEST_F(EngineFluids, ThePourIsTimedByItsEasedSequence) {
    SubBottleDraggableComponent& wash = BottleOf(Bottle::WashBottle);
    double poured = -1;
    Subscription done = wash.OnComplete.Add([&] { poured = Now(); });
    DropBottle(Bottle::WashBottle, FillerOf(Bottle::WashBottle).GetTransform().Position());
    double released = Now();
    ASSERT_TRUE(StepUntil([&] { return !CapShown(Bottle::WashBottle); }, 1));
    EXPECT_NEAR(Now() - released, 0.45, 0.05);
    EXPECT_LT(Level(Bottle::WashBottle), 0.1f);
    ASSERT_TRUE(StepUntil([&] { return poured >= 0; }, 3));
    EXPECT_NEAR(poured - released, 2.54, 0.05);
    EXPECT_TRUE(CapShown(Bottle::WashBottle));
    EXPECT_NEAR(Level(Bottle::WashBottle), 1, 1e-3f);
    ASSERT_TRUE(StepUntil([&] { return !wash.GetGameObject().ActiveSelf(); }, 4));
    EXPECT_NEAR(Now() - released, 5.65, 0.05);
}

// The support voice follows the second good drop only; the third pour's report brings the success voice, hides the
// back button and runs the engine, after which the fillers hide and the step ends.
TEST_F(EngineFluids, ThreePoursRunTheEngineAndEndTheStep) {
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LiquidEngine", 0), 1);
    EXPECT_EQ(Count(VoiceClips(), "murkosh_motor_liquid_tutor"), 1);
    auto& run = FluidsPart<SubEngineAnimationComponent>();
    auto& pulsar = FluidsPart<SubBottlePulsarComponent>();
    for (Bottle type : {Bottle::WashBottle, Bottle::OilBottle, Bottle::AntifreezeBottle}) {
        DropBottle(type, FillerOf(type).GetTransform().Position());
        EXPECT_EQ(pulsar.GoodDrops(), static_cast<int>(type) + 1);
        EXPECT_FALSE(run.Running());
    }
    ASSERT_TRUE(StepUntil([&] { return Fluids().BottlesLeft() == 0; }, 4));
    EXPECT_TRUE(run.Running());
    EXPECT_FALSE(pulsar.IsPulsing());
    EXPECT_EQ(Stage().CurrentStep(), 3);
    ASSERT_TRUE(StepUntil([&] { return Stage().CurrentStep() != 3; }, run._timeOn + run._timeOff + 0.2));
    for (Bottle type : {Bottle::WashBottle, Bottle::OilBottle, Bottle::AntifreezeBottle})
        EXPECT_FALSE(FillerOf(type).GetGameObject().ActiveSelf());
}

// The outline shows while the bottle is over no filler: entering fillers (its own or another) hides it, leaving
// them all shows it again; another bottle's collider neither counts nor takes the count below zero.
TEST_F(EngineFluids, OutlineFollowsTheFillersTheBottleIsOver) {
    SubBottleDraggableComponent& wash = BottleOf(Bottle::WashBottle);
    Collider2D& own = FillerCollider(Bottle::WashBottle);
    Collider2D& other = FillerCollider(Bottle::OilBottle);
    Collider2D& bottle = *BottleOf(Bottle::OilBottle)._boxCollider.Get();
    struct Touch {
        bool enter;
        Collider2D* with;
    };
    struct Row {
        const char* name;
        std::vector<Touch> touches;
        bool shown;
        int count;
        bool overOwn;
    };
    const Row rows[] = {
        {"onto its filler", {{true, &own}}, false, 1, true},
        {"onto its filler and off", {{true, &own}, {false, &own}}, true, 0, false},
        {"onto another filler", {{true, &other}}, false, 1, false},
        {"onto another filler and off", {{true, &other}, {false, &other}}, true, 0, false},
        {"over two fillers, off one", {{true, &own}, {true, &other}, {false, &other}}, false, 1, true},
        {"onto another bottle", {{true, &bottle}}, true, 0, false},
        {"off another bottle", {{false, &bottle}}, true, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        wash.Clear();
        wash.IsTriggerEngine(0);
        for (const Touch& touch : row.touches) {
            if (touch.enter) {
                wash.OnTriggerEnter2D(touch.with);
            } else {
                wash.OnTriggerExit2D(touch.with);
            }
        }
        EXPECT_EQ(OutlineShown(Bottle::WashBottle), row.shown);
        EXPECT_EQ(wash.IsTriggerEngine(), row.count);
        EXPECT_EQ(wash.OverOwnFiller(), row.overOwn);
    }
}

// The pulse rests on bottles not yet dropped, and stops once all are; its clear forgets the recorded sizes.
TEST_F(EngineFluids, PulseNeverPicksADroppedBottle) {
    auto& pulsar = FluidsPart<SubBottlePulsarComponent>();
    const std::vector<WeakRef<SubBottleDraggableComponent>>& bottles = pulsar._bottleDrags;
    DropBottle(Bottle::WashBottle, FillerOf(Bottle::WashBottle).GetTransform().Position());
    DropBottle(Bottle::OilBottle, FillerOf(Bottle::OilBottle).GetTransform().Position());
    for (int cycle = 0; cycle < 4; ++cycle) {
        StepSeconds(2.4);
        ASSERT_TRUE(pulsar.IsPulsing());
        EXPECT_EQ(bottles[static_cast<size_t>(pulsar.Current())]->Type, Bottle::AntifreezeBottle);
    }
    DropBottle(Bottle::AntifreezeBottle, FillerOf(Bottle::AntifreezeBottle).GetTransform().Position());
    EXPECT_FALSE(pulsar.IsPulsing());
    EXPECT_EQ(pulsar.RecordedSizes(), 3u);
    pulsar.Clear();
    EXPECT_EQ(pulsar.RecordedSizes(), 0u);
}

// A clear while a filler fills stops its fill tween: the level goes no further.
TEST_F(EngineFluids, AClearStopsAFillUnderWay) {
    DropBottle(Bottle::OilBottle, FillerOf(Bottle::OilBottle).GetTransform().Position());
    ASSERT_TRUE(StepUntil([&] { return !CapShown(Bottle::OilBottle); }, 1));
    StepSeconds(0.5);
    SubBottleDraggableComponent& oil = BottleOf(Bottle::OilBottle);
    Fluids().Clear();
    float level = Level(Bottle::OilBottle);
    StepSeconds(2);
    EXPECT_EQ(Level(Bottle::OilBottle), level);
    EXPECT_EQ(oil.Filling(), 0);
    EXPECT_EQ(oil.GetTransform().LocalPosition(), oil.StartLocalPosition()) << "back home";
    EXPECT_FALSE(oil.CompliteBottle);
}

namespace {

class EngineFluidsScene : public EngineScene {};

}  // namespace

// With the filling part off the fillers show full from the start and do not move; the first-time hint does not
// play when its flag is already stored.
TEST_F(EngineFluidsScene, FillingOffShowsTheFillersFullAndAStoredFlagKeepsTheHintSilent) {
    Build(false, [](AbstractModuleModel& station) {
        GameObject& fluids = station.GetTransform().Find("FluidsStep")->GetGameObject();
        fluids.GetComponent<SubLiquidFillingComponent>()->IsUsed = false;
    });
    Heard("LiquidEngine");
    PlayToBottles();
    EXPECT_NEAR(Level(Bottle::WashBottle), 1, 1e-4f);
    DropBottle(Bottle::WashBottle, FillerOf(Bottle::WashBottle).GetTransform().Position());
    StepSeconds(3);
    EXPECT_NEAR(Level(Bottle::WashBottle), 1, 1e-4f);
    EXPECT_EQ(Count(VoiceClips(), "murkosh_motor_liquid_tutor"), 0);
}

}  // namespace stations_test
