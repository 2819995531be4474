/*
 * Checks the input state that game code reads during a frame: touches and their phases, held keys,
 * axes, and the conversion between screen and world. The driver queues raw events between frames,
 * and the next step turns them into the state of that frame, so each test queues, steps and then
 * reads. Events that one frame cannot show together are carried over to the next.
 */
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Input/Input.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class InputState : public testing_support::HeadlessEngine {
protected:
    InputState() : driver(Engine()) {}
    GameDriver driver;
};

TEST_F(InputState, TouchPhasesFollowTheFingerAndAStillFingerCountsAsInput) {
    struct Row {
        std::vector<std::pair<char, Vec2>> events;  // 'd'own, 'm'ove, 'u'p for pointer 7, queued before the frame
        TouchPhase phase;
        Vec2 delta;
        bool anyKey;
        bool began;
    };
    // A move in the same frame as the press belongs to the press: the phase is Began and the delta
    // zero. The next delta counts from where that move ended, (15, 14) - (12, 10) = (3, 4), and
    // the release adds its own way, 20 - 14 = 6 in y.
    std::vector<Row> frames = {
        {{{'d', {10, 10}}, {'m', {12, 10}}}, TouchPhase::Began, {0, 0}, true, true},
        {{{'m', {15, 14}}}, TouchPhase::Moved, {3, 4}, true, false},
        {{}, TouchPhase::Stationary, {0, 0}, true, false},
        {{{'u', {15, 20}}}, TouchPhase::Ended, {0, 6}, true, false},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        for (auto [kind, at] : frames[i].events) {
            if (kind == 'd') driver.PointerDown(7, at);
            if (kind == 'm') driver.PointerMove(7, at);
            if (kind == 'u') driver.PointerUp(7, at);
        }
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u) << "frame " << i;
        const Touch& t = Input::Touches()[0];
        EXPECT_EQ(t.Id, 7);
        EXPECT_EQ(t.Phase, frames[i].phase) << "frame " << i;
        EXPECT_EQ(t.Delta, frames[i].delta) << "frame " << i;
        EXPECT_EQ(Input::AnyKey(), frames[i].anyKey) << "frame " << i;
        EXPECT_EQ(Input::TouchesBeganThisFrame().size(), frames[i].began ? 1u : 0u) << "frame " << i;
    }
    // A touch that ended is listed for one frame and is gone in the next.
    Step();
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(InputState, AxesReadKeysAndThePrimaryPointer) {
    struct Row {
        std::vector<Key> keys;
        float horizontal, vertical;
    };
    // Arrow keys and letters feed the same axes. Left and D cancel out to 0, W and Up together
    // still give 1 and not 2, and Space moves no axis but counts as a key.
    for (const Row& row : {Row{{Key::Right}, 1, 0}, Row{{Key::A}, -1, 0}, Row{{Key::Left, Key::D}, 0, 0},
                           Row{{Key::W, Key::Up}, 0, 1}, Row{{Key::S}, 0, -1}, Row{{Key::Space}, 0, 0}}) {
        for (Key k : row.keys) driver.KeyDown(k);
        Step();
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), row.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), row.vertical);
        EXPECT_TRUE(Input::AnyKey());
        for (Key k : row.keys) driver.KeyUp(k);
        Step();
        EXPECT_FALSE(Input::AnyKey());
    }
    // The press itself is no movement, wherever the finger lands, so the axis starts at 0.
    driver.PointerDown(1, {100, 100});
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);
    driver.PointerMove(1, {130, 80});
    Step();
    // The pointer axes give a tenth of the pixels moved in the frame: 130 - 100 = 30 gives 3, and
    // 80 - 100 = -20 gives -2.
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse X"), 3);
    EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -2);
    // The value belongs to one frame, so a finger that rests reads 0 again.
    Step();
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 0);
}

TEST_F(InputState, UnknownAxisReadsZeroAndWarnsOnce) {
    Step();
    // Asked twice on purpose, since game code reads axes every frame and would otherwise fill the
    // log with the same warning.
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
    EXPECT_EQ(log.Count("Unknown input axis \"Jump\""), 1);
}

TEST_F(InputState, PressesWithinOneFrameAreNotLost) {
    // A key tapped between two frames is held for one frame.
    driver.KeyDown(Key::Escape);
    driver.KeyUp(Key::Escape);
    Step();
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    Step();
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    // A second press of the same finger after its release waits for the next frame, with what follows it.
    driver.PointerDown(3, {1, 1});
    driver.PointerUp(3, {1, 1});
    driver.PointerDown(3, {5, 5});
    driver.KeyDown(Key::Space);
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Ended);
    // Space went down after the press that has to wait, so it waits as well and the events keep
    // their order.
    EXPECT_FALSE(Input::GetKey(Key::Space));
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].Position, (Vec2{5, 5}));
    EXPECT_TRUE(Input::GetKey(Key::Space));
}

TEST_F(InputState, ScreenAndWorldConvertThroughTheMainCamera) {
    Engine().Get<Screen>().SetSize(800, 400);
    GameObject& cam = Create("camera");
    cam.GetTransform().SetPosition({10, 20, -10});
    // The size is half of the height that the camera shows, so 4 means 8 world units from bottom
    // to top.
    cam.AddComponent<Camera>().SetOrthographicSize(4);
    // Width 800 / height 400: aspect 2, so x spans 10 -+ 8 and y 20 -+ 4.
    struct Row {
        Vec2 screen;
        Vec3 world;
    };
    // The last row stands at 300 of 400 pixels, three quarters of the way up: 16 + 0.75 * 8 = 22.
    for (Row row : {Row{{0, 0}, {2, 16, 0}}, Row{{400, 200}, {10, 20, 0}}, Row{{800, 300}, {18, 22, 0}}}) {
        PointerEvent e;
        e.Position = row.screen;
        // The argument is the distance from the camera, which stands at z = -10, so 10 lands on
        // the plane z = 0.
        Vec3 w = e.WorldPosition(10);
        EXPECT_NEAR(w.x, row.world.x, 1e-4f);
        EXPECT_NEAR(w.y, row.world.y, 1e-4f);
        EXPECT_NEAR(w.z, row.world.z, 1e-4f);
        Vec2 back = driver.WorldToScreen(w);
        EXPECT_NEAR(back.x, row.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, row.screen.y, 1e-3f);
    }
}

}  // namespace
