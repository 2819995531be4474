#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/Utils/IdleWatch.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using game::IdleWatch;

namespace {

using Step = IdleWatch::Step;

// Frame by frame: input resets the count (and ends a showing), the hint starts once the count reaches the idle
// time, and while it shows the count goes on without starting another.
TEST(IdleWatch, CountsIdleFramesAndReportsShowAndStop) {
    struct Frame {
        bool input;
        float dt;
        Step step;
        bool showing;
        float time;
    };
    const Frame frames[] = {
        {false, 0.25f, Step::Idle, false, 0.25f}, {false, 0.25f, Step::Idle, false, 0.5f},
        {true, 0.25f, Step::Idle, false, 0},      {false, 0.5f, Step::Idle, false, 0.5f},
        {false, 0.25f, Step::Idle, false, 0.75f}, {false, 0.25f, Step::Show, true, 0},
        {false, 0.25f, Step::Idle, true, 0.25f},  {false, 1.25f, Step::Idle, true, 1.5f},
        {true, 0.25f, Step::Stop, false, 0},      {true, 0.25f, Step::Idle, false, 0},
    };
    IdleWatch watch;
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(n++);
        EXPECT_EQ(watch.Tick(f.input, f.dt, 1), f.step);
        EXPECT_EQ(watch.Showing(), f.showing);
        EXPECT_FLOAT_EQ(watch.CurrentTime(), f.time);
    }
}

// With no idle time the hint starts on the first idle frame.
TEST(IdleWatch, NoIdleTimeShowsOnTheFirstIdleFrame) {
    IdleWatch watch;
    EXPECT_EQ(watch.Tick(true, 0.02f, 0), Step::Idle);
    EXPECT_EQ(watch.Tick(false, 0.02f, 0), Step::Show);
    watch.EndShowing();
    EXPECT_EQ(watch.Tick(false, 0.02f, 0), Step::Show);
}

// Reads the watch's input test during its object's update.
class InputProbe : public Component {
public:
    std::vector<bool> seen;
    void Update() override { seen.push_back(IdleWatch::InputHeld()); }
};

class IdleInput : public testing_support::HeadlessEngine {};

// Every kind of input counts, a finger held still included; a frame without any does not.
TEST_F(IdleInput, AxesKeysAndHeldFingersCount) {
    struct Row {
        const char* name;
        std::function<void(GameDriver&)> press;
        std::function<void(GameDriver&)> release;
        bool input;
    };
    const Row rows[] = {
        {"none", [](GameDriver&) {}, [](GameDriver&) {}, false},
        {"an arrow key (Horizontal)", [](GameDriver& d) { d.KeyDown(Key::Right); },
         [](GameDriver& d) { d.KeyUp(Key::Right); }, true},
        {"W (Vertical)", [](GameDriver& d) { d.KeyDown(Key::W); }, [](GameDriver& d) { d.KeyUp(Key::W); }, true},
        {"any other key", [](GameDriver& d) { d.KeyDown(Key::Space); }, [](GameDriver& d) { d.KeyUp(Key::Space); },
         true},
        {"a finger held still",
         [](GameDriver& d) {
             d.PointerDown(0, {100, 100});
         },
         [](GameDriver& d) {
             d.PointerUp(0, {100, 100});
         },
         true},
    };
    auto& probe = Create("Probe").AddComponent<InputProbe>();
    GameDriver driver(Engine());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.press(driver);
        probe.seen.clear();
        Step(3);
        EXPECT_EQ(probe.seen, std::vector<bool>(3, row.input));
        row.release(driver);
        Step(2);
        EXPECT_FALSE(probe.seen.back());
    }
}

}  // namespace
