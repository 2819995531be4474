/*
 * Starts each of the four tools, clears the module while the tool is still under way, and checks
 * that its callback stays silent and its object ends parked. Each clear is followed by a new
 * initialisation, so one scene serves all the rows. The foam pistol is then run twice more and
 * pressed, to show that a cleared module still works.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ToolScene.h"

using namespace engine;
using namespace game;
using stations_test::ToolScene;

namespace {

class ToolClear : public ToolScene {
protected:
    ToolClear() { Build(); }
};

// A stage cleared while its tool is on its way: no arrival callback ever comes, the tool is parked and hidden,
// and a run after a clear attaches its handlers afresh, once.
TEST_F(ToolClear, ClearingMidWayParksTheToolAndCallsNothingBack) {
    // The getters are functions so that the object and its parking point are read after the clear,
    // not when the table is built.
    struct Row {
        const char* tool;
        std::function<void(std::function<void()>)> start;
        std::function<GameObject&()> shown;
        std::function<Vec3()> parked;
    };
    const Row rows[] = {
        {"foam pistol", [&](std::function<void()> done) { foam->Pistol.SetDrag(done); },
         [&]() -> GameObject& { return foam->Handle.GetGameObject(); }, [&] { return foam->HoseStart.Position(); }},
        {"air gun", [&](std::function<void()> done) { air->Pistol.SetDrag(done); },
         [&]() -> GameObject& { return air->Handle.GetGameObject(); }, [&] { return air->HoseStart.Position(); }},
        {"water pistol", [&](std::function<void()> done) { water->Pistol.SetPistol(done); },
         [&]() -> GameObject& { return water->Body.GetGameObject(); },
         [&] { return water->Pistol._endTrans->Position(); }},
        {"brush", [&](std::function<void()> done) { brush->Brush.SetDrag(done); },
         [&]() -> GameObject& { return brush->Handle.GetGameObject(); },
         [&] { return brush->Brush._startTrans->Position(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tool);
        int arrivals = 0;
        row.start([&] { ++arrivals; });
        // Ten frames are 0.2 s, enough to show the tool but not to bring it in.
        Step(10);
        EXPECT_TRUE(row.shown().ActiveSelf());
        Module().ClearModule();
        // Leaves time for a callback that survived the clear to fire.
        StepSeconds(2);
        EXPECT_EQ(arrivals, 0);
        EXPECT_FALSE(row.shown().ActiveSelf());
        EXPECT_NEAR(Vec3::Distance(row.shown().GetTransform().Position(), row.parked()), 0, 1e-3f);
        Module().Initialized(nullptr, &Audio());
    }
    // The last row left the module initialised, so only the second run clears first.
    for (int run = 0; run < 2; ++run) {
        if (run) {
            Module().ClearModule();
            Module().Initialized(nullptr, &Audio());
        }
        foam->Pistol.SetDrag({});
        ASSERT_TRUE(StepUntil([&] { return foam->Handle.IsDraggable; }, 2));
        Step();
    }
    Vec3 rest = foam->Handle.GetTransform().Position();
    Down(rest);
    Step();
    EXPECT_TRUE(LoopPlaying());
    Up(rest);
    Step();
    EXPECT_FALSE(LoopPlaying());
    // The foam pistol has been started three times by now, so handlers left behind would push the
    // count above one.
    EXPECT_EQ(foam->Handle.OnDragDown.HandlerCount(), 1u) << "the clear detached the earlier run's handler";
}

}  // namespace
