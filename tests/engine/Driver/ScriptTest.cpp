/*
 * Checks the text scripts that play a game: the parser, which turns lines into commands or refuses
 * them with file and line, and the runner, which plays the commands through the driver. The runner
 * tests share a scene with a button that logs its taps, a hidden object and a label. Their helper
 * parses a text and runs it against the fixture's log, and a run ends at its first failure or at a
 * kill. Several tests compare exact frame numbers, counted from the frame at which the script
 * starts.
 */
#include <string>
#include <vector>

#include <cmath>
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Driver/Script.h"
#include "engine/Driver/ScriptRunner.h"
#include "engine/Input/Input.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Ui/Text.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

TEST(Script, ParsesEveryCommandWithPathsAndTextsToTheEndOfTheLine) {
    std::string error;
    auto script = Script::Parse(
        "# a comment\n"
        "\n"
        "wait 2.5\n"
        "tap Game Scene/Start Button\n"
        "tap-at 1 -2\n"
        "drag Tools/Big Brush to Car/Wheel 0.25\n"
        "drag A to B\n"
        "drag-at 0 0 3 4\n"
        "hold Tools/Pump 1.5\n"
        "key escape\n"
        "pause\n"
        "resume\n"
        "expect-log <color=#FF0000>Paint</color> 95 %\n"
        "expect-no-log Exception in\n"
        "screenshot out/end.png\n"
        "set-clock -7200.5\n"
        "kill\n"
        "expect-text Timer/Rest Time has 03:5\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->Commands();
    ASSERT_EQ(c.size(), 16u);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(c[0].seconds, 2.5);
    EXPECT_EQ(c[1].path, "Game Scene/Start Button");
    EXPECT_EQ(c[2].from, (Vec2{1, -2}));
    // Paths may hold spaces, so the word "to" divides the two, and a number at the end of the line
    // is the duration.
    EXPECT_EQ(c[3].path, "Tools/Big Brush");
    EXPECT_EQ(c[3].target, "Car/Wheel");
    EXPECT_DOUBLE_EQ(c[3].seconds, 0.25);
    // A drag without a duration takes half a second.
    EXPECT_DOUBLE_EQ(c[4].seconds, 0.5);
    EXPECT_EQ(c[5].to, (Vec2{3, 4}));
    EXPECT_EQ(c[6].path, "Tools/Pump");
    EXPECT_DOUBLE_EQ(c[6].seconds, 1.5);
    EXPECT_EQ(c[7].key, Key::Escape);
    EXPECT_EQ(c[8].op, ScriptOp::Pause);
    // The text runs to the end of the line as it stands, with its markup, spaces and percent sign.
    EXPECT_EQ(c[10].text, "<color=#FF0000>Paint</color> 95 %");
    EXPECT_EQ(c[12].text, "out/end.png");
    EXPECT_EQ(c[13].op, ScriptOp::SetClock);
    EXPECT_DOUBLE_EQ(c[13].seconds, -7200.5);
    EXPECT_EQ(c[14].op, ScriptOp::Kill);
    // The word "has" divides the path, which holds a space itself, from the text to look for.
    EXPECT_EQ(c[15].path, "Timer/Rest Time");
    EXPECT_EQ(c[15].text, "03:5");
}

// A path drag's stops are world points or object paths, separated by semicolons; hold and move come first.
TEST(Script, ParsesAPathDragsStopsAndTimes) {
    std::string error;
    auto script = Script::Parse(
        "drag-path hold 0.2 move 0.1 1 2; Game Scene/Car/Microbe_3 ; -3 4.5\n"
        "drag-path 0 0;1 1\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& c = script->Commands();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].op, ScriptOp::DragPath);
    // Spaces around a semicolon are dropped. A stop of two numbers is a world point with z = 0,
    // and other text is an object path.
    EXPECT_EQ(c[0].stops, (std::vector<DragStop>{DragStop::At({1, 2, 0}), DragStop::On("Game Scene/Car/Microbe_3"),
                                                 DragStop::At({-3, 4.5f, 0})}));
    EXPECT_DOUBLE_EQ(c[0].hold, 0.2);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.1);
    EXPECT_EQ(c[1].stops, (std::vector<DragStop>{DragStop::At({0, 0, 0}), DragStop::At({1, 1, 0})}));
    // Both times are optional: no hold at the stops, and half a second for each move.
    EXPECT_DOUBLE_EQ(c[1].hold, 0);
    EXPECT_DOUBLE_EQ(c[1].seconds, 0.5);
}

TEST(Script, BadLinesAreRefusedNamingTheFileAndLine) {
    struct Row {
        const char* text;
        const char* error;
    };
    for (Row row : {
             // One bad line refuses the whole script, although the line before it is good.
             Row{"wait 1\njump 3", "s.txt:2: unknown command 'jump'"},
             Row{"wait -1", "s.txt:1: expected 'wait SECONDS'"},
             Row{"wait soon", "s.txt:1: expected 'wait SECONDS'"},
             Row{"tap", "s.txt:1: expected 'tap PATH'"},
             Row{"tap-at 1", "s.txt:1: expected 'tap-at X Y'"},
             Row{"tap-at 1 y", "s.txt:1: expected 'tap-at X Y', got 'y'"},
             Row{"drag A B", "s.txt:1: expected 'drag PATH to PATH [SECONDS]'"},
             Row{"drag A to", "s.txt:1: expected 'drag PATH to PATH [SECONDS]'"},
             Row{"hold Pump", "s.txt:1: expected 'hold PATH SECONDS'"},
             Row{"hold-at 1 2", "s.txt:1: expected 'hold-at X Y SECONDS'"},
             Row{"hold-at 1 2 -1", "s.txt:1: expected 'hold-at X Y SECONDS' with SECONDS not below 0"},
             Row{"drag-path 1 2",
                 "s.txt:1: expected 'drag-path [hold SECONDS] [move SECONDS] STOP; STOP[; ...]' "
                 "with each STOP X Y or a PATH"},
             Row{"drag-path 1 2;; 3 4",
                 "s.txt:1: expected 'drag-path [hold SECONDS] [move SECONDS] STOP; STOP[; "
                 "...]' with each STOP X Y or a PATH"},
             Row{"drag-path hold -1 1 2; 3 4", "s.txt:1: hold takes SECONDS not below 0"},
             Row{"key f13",
                 "s.txt:1: unknown key 'f13' (keys: escape, space, return, backspace, tab, left, right, "
                 "up, down, a-z, 0-9)"},
             Row{"pause now", "s.txt:1: this command takes no arguments"},
             Row{"expect-log", "s.txt:1: expected a text to look for in the log"},
             Row{"set-clock noon", "s.txt:1: expected 'set-clock SECONDS' (seconds since 2000-01-01 00:00 UTC)"},
             Row{"kill -9", "s.txt:1: this command takes no arguments"},
             Row{"expect-text Root/Label 03:5", "s.txt:1: expected 'expect-text PATH has TEXT'"},
             Row{"expect-text Root/Label has ", "s.txt:1: expected 'expect-text PATH has TEXT'"},
         }) {
        std::string error;
        // The row's text goes to the output on failure, since many rows expect the same message
        // and could not be told apart by it.
        EXPECT_FALSE(Script::Parse(row.text, "s.txt", error)) << row.text;
        EXPECT_EQ(error, row.error);
    }
}

// Counts the times it was tapped and logs it.
class TapCounter : public Component {
public:
    int taps = 0;
    // The count goes up before it is logged, so the first tap reads "tapped 1". It lasts as long
    // as the component, across several scripts in one test.
    void OnPointerClick(const PointerEvent&) override { Log::Info("tapped " + std::to_string(++taps)); }
};

class ScriptRun : public testing_support::HeadlessEngine {
protected:
    ScriptRun() : driver(Engine()) {
        GameObject& root = Create("Root");
        GameObject& button = Create("Button", &root.GetTransform());
        button.GetTransform().SetPosition({100, 100, 0});  // no camera: world units are screen pixels
        // The box covers 75 to 125 on both axes, so a press at (110, 90) hits the button as well
        // as one at its centre.
        button.AddComponent<BoxCollider2D>().SetSize({50, 50});
        button.AddComponent<TapCounter>();
        Create("Hidden", &root.GetTransform()).SetActive(false);
        Create("Label", &root.GetTransform()).AddComponent<Text>().SetText("Time left: 03:52");
    }
    // A text that does not parse fails the test here and comes back as a failed result with the
    // parser's message, so the caller never runs an empty script.
    ScriptResult Run(const std::string& text) {
        std::string error;
        auto script = Script::Parse(text, "s.txt", error);
        EXPECT_TRUE(script) << error;
        return script ? ScriptRunner(driver, log).Run(*script) : ScriptResult{false, error};
    }
    GameDriver driver;
};

TEST_F(ScriptRun, TapsByPathAndChecksTheLog) {
    // The tap by path and the tap at a point both reach the same button, which makes the count
    // exactly 2.
    ScriptResult r = Run("tap Root/Button\ntap-at 110 90\nexpect-log tapped 2\nexpect-no-log tapped 3\n");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(ScriptRun, StopsAtTheFirstFailureWithAMessage) {
    struct Row {
        const char* text;
        const char* message;
    };
    // The rows share one scene and one log, so their order matters: the row that must not find
    // "tapped 1" has to come before the last one, which taps the button.
    for (Row row : {
             Row{"wait 0.1\ntap Root/Missing\ntap Root/Button",
                 "s.txt:2: no active object at path 'Root/Missing': "
                 "'Root' has no child 'Missing'"},
             Row{"tap Root/Hidden", "s.txt:1: no active object at path 'Root/Hidden': 'Root' has no child 'Hidden'"},
             Row{"drag Nowhere/A to Root/Button",
                 "s.txt:1: no active object at path 'Nowhere/A': no scene root "
                 "named 'Nowhere'"},
             Row{"expect-log tapped 1", "s.txt:1: expect-log failed: no log line contains \"tapped 1\""},
             Row{"tap Root/Button\nexpect-no-log tapped",
                 "s.txt:2: expect-no-log failed: a log line contains "
                 "\"tapped\""},
         }) {
        ScriptResult r = Run(row.text);
        EXPECT_FALSE(r.ok) << row.text;
        EXPECT_EQ(r.message, row.message);
    }
    // The first row stopped before its last tap.
    EXPECT_EQ(log.Count("tapped"), 1);
}

// Notes where its object's pointer events land, frame by frame.
class PointerRecorder : public Component {
public:
    std::vector<std::string> events;
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerDrag(const PointerEvent& e) override {
        // Drags without movement are left out, so the frames in which the finger rests leave no
        // entry.
        if (e.Moved) Note("drag", e);
    }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }

private:
    void Note(const char* what, const PointerEvent& e) {
        // Each entry is the frame number, the kind of event and the position rounded to whole
        // pixels, such as "4 drag 165,100".
        events.push_back(std::to_string(GetEngine().FrameCount()) + " " + what + " " +
                         std::to_string(std::lround(e.Position.x)) + "," + std::to_string(std::lround(e.Position.y)));
    }
};

// Walks 10 pixels a frame to the right.
class Walker : public Component {
public:
    void Update() override { GetTransform().SetPosition(GetTransform().Position() + Vec3{10, 0, 0}); }
};

// The finger goes down at the first stop, moves a frame at a time to each next one, holds at each (following a
// walking object), and comes up at the last.
TEST_F(ScriptRun, APathDragHoldsAtEachStopAndFollowsAWalkingObject) {
    GameObject& pad = Create("Pad");
    pad.GetTransform().SetPosition({300, 300, 0});
    // The box reaches from -200 to 800 on both axes, so every stop lies on it. It also covers the
    // button at (100, 100) and was created later, so the press goes to the pad, which then hears
    // the whole drag.
    pad.AddComponent<BoxCollider2D>().SetSize({1000, 1000});
    auto& recorder = pad.AddComponent<PointerRecorder>();
    GameObject& walker = Create("Walker", &driver.Find("Root")->GetTransform());
    // The walker is at x = 200 + 10 * n after n frames of the script, which the positions expected
    // below rely on.
    walker.GetTransform().SetPosition({200, 100, 0});
    walker.AddComponent<Walker>();
    int64_t start = Engine().FrameCount();
    // At 0.02 s a frame, 0.04 s makes two frames for each hold and two for each move.
    ScriptResult r = Run("drag-path hold 0.04 move 0.04 100 100; Root/Walker; 150 300\n");
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<std::string> expected;
    auto at = [&](int64_t frame, const char* what, int x, int y) {
        expected.push_back(std::to_string(start + frame) + " " + what + " " + std::to_string(x) + "," +
                           std::to_string(y));
    };
    // Each move is aimed where the walker was as the frame before it ended; input reaches the game a frame later.
    at(1, "down", 100, 100);
    at(4, "drag", 165, 100);  // half-way to the walker, at 230 after three frames
    at(5, "drag", 240, 100);
    at(6, "drag", 250, 100);  // held on the walker, following it
    at(7, "drag", 260, 100);
    // Half-way from (260, 100), where the finger last held the walker, to the stop at (150, 300):
    // x is 260 - 55 and y is 100 + 100.
    at(8, "drag", 205, 200);
    at(9, "drag", 150, 300);
    // Frames 10 and 11 are the hold at the last stop, again without an entry, and the finger lifts
    // in the frame after them.
    at(12, "up", 150, 300);
    EXPECT_EQ(recorder.events, expected);
    // The gesture has its own pointer, which must be up again once the script is over.
    EXPECT_FALSE(Input::PointerHeld(GameDriver::kGesturePointer));
}

// A press at a point held still for the seconds given, as a finger resting on a pump or a brush.
TEST_F(ScriptRun, HoldAtPressesAPointAndKeepsTheFingerStill) {
    auto& recorder = driver.Find("Root/Button")->AddComponent<PointerRecorder>();
    int64_t start = Engine().FrameCount();
    ScriptResult r = Run("hold-at 110 90 0.5\ntap-at 500 500\n");
    EXPECT_TRUE(r.ok) << r.message;
    // Pressed in the first frame, released 25 frames of 0.02 s later, and never moved.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{std::to_string(start + 1) + " down 110,90",
                                                         std::to_string(start + 27) + " up 110,90"}));
    // The one tap comes from the hold itself, as a press and release in the same place is a click.
    // The tap at (500, 500) misses the button.
    EXPECT_EQ(log.Count("tapped"), 1);
}

TEST_F(ScriptRun, APathDragToAMissingObjectFailsWithTheFingerLifted) {
    ScriptResult r = Run("drag-path 100 100; Root/Missing; 0 0\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "s.txt:1: no active object at path 'Root/Missing': 'Root' has no child 'Missing'");
    // A failed command must not leave its pointer held, or the next gesture would begin with a
    // finger already down.
    EXPECT_FALSE(Input::PointerHeld(GameDriver::kGesturePointer));
}

// A headless run keeps, of all its log lines, only the first that holds each text its script expects or forbids,
// so its memory stays flat over thousands of visits while every expectation is still answered.
TEST_F(ScriptRun, ACaptureOfTheExpectedTextsKeepsOneLineForEach) {
    std::string error;
    auto script = Script::Parse(
        "tap Root/Button\ntap Root/Button\nexpect-log tapped 2\nexpect-no-log tapped 3\n"
        "expect-log tapped\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    // This capture takes the place of the fixture's log for both runs below, and it is told
    // beforehand which texts the script will ask about.
    LogCapture expected({"tapped 2", "tapped 3", "tapped"});
    for (int i = 0; i < 1000; ++i) Log::Info("a line nobody expects");
    EXPECT_TRUE(ScriptRunner(driver, expected).Run(*script).ok);
    // "tapped 1" is the first line that holds "tapped", and "tapped 2" the first that holds
    // "tapped 2". The second line also holds "tapped" but is not kept again for it, and the
    // thousand other lines leave nothing.
    EXPECT_EQ(expected.Texts(), (std::vector<std::string>{"tapped 1", "tapped 2"}));
    // The button's count goes on from the first run, so this third tap logs the very text that is
    // forbidden.
    EXPECT_FALSE(ScriptRunner(driver, expected)
                     .Run(*Script::Parse("tap Root/Button\nexpect-no-log tapped 3\n", "t.txt", error))
                     .ok);
}

TEST_F(ScriptRun, ScreenshotGoesThroughTheHookOrIsReportedMissing) {
    // Without a hook the command still succeeds and only leaves a note in the log, so a script
    // with screenshots can run where there is no picture to take.
    EXPECT_TRUE(Run("screenshot a.png").ok);
    EXPECT_TRUE(log.Contains("screenshot is not available"));
    std::vector<std::string> shots;
    // The hook gets the file name as written in the script, and a false from it makes the command
    // fail.
    driver.Screenshot = [&](const std::string& file) {
        shots.push_back(file);
        return file != "bad.png";
    };
    EXPECT_TRUE(Run("screenshot out/a.png").ok);
    EXPECT_EQ(shots, (std::vector<std::string>{"out/a.png"}));
    EXPECT_EQ(Run("screenshot bad.png").message, "s.txt:1: screenshot to bad.png failed");
}

// A front end's clock hooks: a frame hook that runs for paused frames too, a settable wall clock and a kill that
// ends the script where it stands.
TEST_F(ScriptRun, DeviceHooksMoveTheClockAndAKillEndsTheScript) {
    int frames = 0;
    std::vector<double> clockSetTo;
    int kills = 0;
    driver.BeforeFrame = [&] { ++frames; };
    driver.SetClock = [&](double seconds) {
        clockSetTo.push_back(seconds);
        return true;
    };
    driver.Kill = [&] { ++kills; };
    // Each wait of 0.1 s is five frames of 0.02 s, ten in all, and the pause does not stop the
    // second five from being counted. The last tap names an object that does not exist, so a good
    // result shows that the kill ended the script before it.
    ScriptResult r = Run("wait 0.1\npause\nwait 0.1\nset-clock 5000\nresume\nkill\ntap Root/Missing\n");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(clockSetTo, (std::vector<double>{5000}));
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Run("kill").ok, true);
    // Unlike a missing screenshot hook, a missing kill hook fails the command.
    driver.Kill = nullptr;
    EXPECT_EQ(Run("kill").message, "s.txt:1: kill is not available here");
}

TEST_F(ScriptRun, ExpectTextLooksAtTheTextShownOnTheObject) {
    // The text only has to occur within what is shown: "03:5" is part of "Time left: 03:52".
    EXPECT_TRUE(Run("expect-text Root/Label has 03:5").ok);
    EXPECT_EQ(Run("expect-text Root/Label has 04:").message,
              "s.txt:1: expect-text failed: 'Root/Label' shows \"Time left: 03:52\", not \"04:\"");
    EXPECT_EQ(Run("expect-text Root/Button has 1").message, "s.txt:1: expect-text failed: 'Root/Button' shows no text");
}

}  // namespace
