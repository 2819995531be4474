#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Input/Input.h"
#include "engine/Input/Ui.h"
#include "engine/Input/UiInput.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Records pointer callbacks as "frame:object.Event", a moved drag as "Drag*".
class PointerRecorder : public Component {
public:
    // Has to be set right after the component is added, as each callback writes through it,
    // OnDisable included.
    Calls* calls = nullptr;
    void OnPointerDown(const PointerEvent&) override { Record("Down"); }
    void OnPointerDrag(const PointerEvent& e) override { Record(e.Moved ? "Drag*" : "Drag"); }
    void OnPointerUp(const PointerEvent&) override { Record("Up"); }
    void OnPointerClick(const PointerEvent&) override { Record("Click"); }
    void OnPointerCancel() override { Record("Cancel"); }
    void OnDisable() override { Record("OnDisable"); }
    void Record(const char* what) {
        calls->push_back(std::to_string(GetEngine().FrameCount()) + ":" + GetGameObject().Name() + "." + what);
    }
};

// Takes every press inside a screen rectangle, as a raycast-target UI element would.
class FakeUi : public UiInputSink {
public:
    FakeUi(Calls& calls, GameObject& element) : _calls(calls), _element(&element) {}
    bool PointerDown(const PointerEvent& e) override {
        // False leaves the press to the objects in the world, and true keeps the rest of its
        // events here.
        if (!Hit(e.Position)) return false;
        _calls.push_back("ui.Down");
        return true;
    }
    void PointerDrag(const PointerEvent&) override { _calls.push_back("ui.Drag"); }
    void PointerUp(const PointerEvent&) override { _calls.push_back("ui.Up"); }
    std::vector<WeakRef<GameObject>> RaycastAll(Vec2 screen) const override {
        if (!Hit(screen)) return {};
        return {_element};
    }

private:
    // The lower left corner of the screen up to 100 pixels on each axis, in the same pixels as the
    // pointer events.
    static bool Hit(Vec2 p) { return p.x < 100 && p.y < 100; }
    Calls& _calls;
    WeakRef<GameObject> _element;
};

// A 1280x720 screen over a camera of size 5 at the origin: world x spans about -8.9..8.9, y -5..5.
class Pointers : public testing_support::HeadlessEngine {
protected:
    Pointers() : driver(Engine()) {
        GameObject& cam = Create("camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>();
    }
    // Tear the engine down while the recorders' log still exists.
    ~Pointers() override { engine.reset(); }
    GameObject& Target(const std::string& name, Vec3 at, Transform* parent = nullptr) {
        GameObject& go = Create(name, parent);
        go.GetTransform().SetPosition(at);
        go.AddComponent<BoxCollider2D>();
        go.AddComponent<PointerRecorder>().calls = &calls;
        return go;
    }
    // Empties the list as it returns it, so the next comparison in a test sees only what came
    // after.
    Calls Take() { return std::exchange(calls, {}); }

    GameDriver driver;
    Calls calls;
};

TEST_F(Pointers, StillPressDragsEveryFrameUnmovedThenUpAndClick) {
    Target("a", {0, 0, 0});
    driver.PointerDownWorld(1, {0.1f, 0, 0});
    Step(3);
    driver.PointerUpWorld(1, {0.1f, 0, 0});
    Step();
    // The press frame brings no drag, and neither does the release, because the finger did not
    // move. The click follows the Up in the same frame.
    EXPECT_EQ(Take(), (Calls{"1:a.Down", "2:a.Drag", "3:a.Drag", "4:a.Up", "4:a.Click"}));
}

TEST_F(Pointers, MovedReleaseDragsFirstAndUpGoesToThePressedObjectAnywhere) {
    Target("a", {0, 0, 0});
    Target("b", {4, 0, 0});
    driver.PointerDownWorld(1, {0, 0, 0});
    driver.PointerMoveWorld(1, {1, 0, 0});  // moved within the press frame: reported by the next drag
    Step();
    Step();
    // Move and release arrive in one frame. The drag is reported before the Up, so the object
    // knows the last position before it lets go.
    driver.PointerMoveWorld(1, {4, 0, 0});
    driver.PointerUpWorld(1, {4, 0, 0});
    Step();
    // Released over b: a still gets everything, and there is no click.
    EXPECT_EQ(Take(), (Calls{"1:a.Down", "2:a.Drag*", "3:a.Drag*", "3:a.Up"}));
}

TEST_F(Pointers, PressAndReleaseInOneFrameGiveDownThenUp) {
    Target("a", {0, 0, 0});
    driver.PointerDownWorld(1, {0, 0, 0});
    // The short way from 0 to 0.2 within the frame brings no drag of its own, and as the finger
    // lifts over the same object it is still a click.
    driver.PointerUpWorld(1, {0.2f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Calls{"1:a.Down", "1:a.Up", "1:a.Click"}));
}

struct TopmostRow {
    const char* name;
    int layerA, orderA;
    float zA;
    int layerB, orderB;
    float zB;
    const char* winner;
};

void PrintTo(const TopmostRow& row, std::ostream* os) {
    *os << row.name;
}

class PointerTopmost : public Pointers, public ::testing::WithParamInterface<TopmostRow> {};

// Overlapping targets: layer, then order, then the nearer z, then the later in hierarchy order. An order < 0
// means no renderer at all (order 0 in the default layer).
TEST_P(PointerTopmost, PressGoesToTheTopmostTarget) {
    // The list is set through a static call and not on this test's engine, so it is put back at
    // the end for the tests that follow.
    SortingLayers::Set({"Back", "Default", "Front"});
    const TopmostRow& row = GetParam();
    auto make = [&](const char* name, int layer, int order, float z) {
        GameObject& go = Target(name, {0, 0, z});
        if (order < 0) return;
        auto& r = go.AddComponent<Renderer>();
        // The layer in a row is an index into the names set above: 0 is Back, 1 is Default and 2
        // is Front.
        r.SetSortingLayerName(SortingLayers::Names()[layer]);
        r.SetSortingOrder(order);
    };
    make("a", row.layerA, row.orderA, row.zA);
    make("b", row.layerB, row.orderB, row.zB);
    driver.Tap({0, 0, 0});
    // A tap takes two frames, the press in the first and the release with its click in the second.
    EXPECT_EQ(Take(), (Calls{std::string("1:") + row.winner + ".Down", std::string("2:") + row.winner + ".Up",
                             std::string("2:") + row.winner + ".Click"}));
    SortingLayers::Set({});
}

INSTANTIATE_TEST_SUITE_P(Rows, PointerTopmost,
                         ::testing::Values(TopmostRow{"HigherLayerBeatsOrder", 2, 0, 0, 1, 50, 0, "a"},
                                           TopmostRow{"HigherOrder", 1, 3, 0, 1, 5, 0, "b"},
                                           TopmostRow{"NoRendererIsOrderZeroInDefault", 1, -1, 0, 0, 9, 0, "a"},
                                           TopmostRow{"NearerZ", 1, 0, -1, 1, 0, 1, "a"},
                                           TopmostRow{"LaterInHierarchy", 1, 0, 0, 1, 0, 0, "b"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pointers, TriggersWithoutHandlersAndDisabledHandlersDoNotStealPresses) {
    // The farthest of the three. The drop zone at z = 0 and the sleeping target at z = -5 both lie
    // in front of it and must let the press through.
    Target("under", {0, 0, 5});
    GameObject& dropZone = Create("drop zone");
    dropZone.AddComponent<CircleCollider2D>().SetIsTrigger(true);
    GameObject& sleeping = Target("sleeping", {0, 0, -5});
    sleeping.GetComponent<PointerRecorder>()->SetEnabled(false);
    // Switching the recorder off has just recorded an OnDisable, which is dropped here.
    Take();
    driver.Tap({0, 0, 0});
    EXPECT_EQ(Take(), (Calls{"1:under.Down", "2:under.Up", "2:under.Click"}));
}

TEST_F(Pointers, CaptureSurvivesTheCollidersSwitchOff) {
    GameObject& a = Target("a", {0, 0, 0});
    driver.PointerDownWorld(1, {0, 0, 0});
    Step();
    // From the press on, the pointer belongs to the object and no longer depends on hitting its
    // collider.
    a.GetComponent<BoxCollider2D>()->SetEnabled(false);
    driver.PointerMoveWorld(1, {2, 0, 0});
    Step();
    driver.PointerUpWorld(1, {2, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Calls{"1:a.Down", "2:a.Drag*", "3:a.Up"}));
}

TEST_F(Pointers, HidingThePressedObjectCancelsBeforeOnDisableAndDropsTheRest) {
    GameObject& a = Target("a", {0, 0, 0});
    driver.PointerDownWorld(1, {0, 0, 0});
    Step();
    // The list is read without a step in between, so the cancel has to come from within this call,
    // while the object can still react to it.
    a.SetActive(false);
    EXPECT_EQ(Take(), (Calls{"1:a.Down", "1:a.Cancel", "1:a.OnDisable"}));
    // Showing the object again does not give it the pointer back.
    a.SetActive(true);
    Step();
    // The finger is still a pointer until it lifts, but nothing hears of it any more.
    EXPECT_TRUE(Input::PointerHeld(1));
    driver.PointerUpWorld(1, {0, 0, 0});
    Step();
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(Pointers, DestroyingThePressedObjectEndsTheCaptureSilently) {
    GameObject& a = Target("a", {0, 0, 0});
    driver.PointerDownWorld(1, {0, 0, 0});
    Step();
    // The object goes in the next step, hence the OnDisable in frame 2. Unlike hiding, this brings
    // no Cancel, and the later release finds nobody to tell.
    Destroy(a);
    Step();
    driver.PointerUpWorld(1, {0, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Calls{"1:a.Down", "2:a.OnDisable"}));
}

TEST_F(Pointers, MultiTouchOffIgnoresASecondFingerForItsWholeLife) {
    Target("left", {-4, 0, 0});
    Target("right", {4, 0, 0});
    struct Row {
        bool multiTouch;
        Calls expected;
    };
    // With both fingers counted, frame 2 brings the left Up, then the right Drag, and only then
    // the left Click: clicks come after the events of all pointers.
    for (const Row& row : {Row{true,
                               {"1:left.Down", "1:right.Down", "2:left.Up", "2:right.Drag", "2:left.Click",
                                "3:right.Up", "3:right.Click"}},
                           Row{false, {"1:left.Down", "2:left.Up", "2:left.Click"}}}) {
        Input::SetMultiTouch(row.multiTouch);
        // The rows run one after the other on the same engine, so frames are counted from the
        // start of each row.
        int64_t base = Engine().FrameCount();
        driver.PointerDownWorld(1, {-4, 0, 0});
        driver.PointerDownWorld(2, {4, 0, 0});
        Step();
        driver.PointerUpWorld(1, {-4, 0, 0});
        Step();
        // Finger 2 is still down after finger 1 lifted; with multi-touch off it never counts.
        EXPECT_EQ(Input::PointerHeld(2), row.multiTouch);
        driver.PointerUpWorld(2, {4, 0, 0});
        Step();
        Calls got;
        for (const std::string& c : Take()) {
            // The number before the colon is read and moved back by the base. In the second row
            // the base is 3, so "4:left.Down" becomes "1:left.Down".
            got.push_back(std::to_string(std::stoll(c) - base) + c.substr(c.find(':')));
        }
        EXPECT_EQ(got, row.expected) << "multi-touch " << row.multiTouch;
    }
    // Once every finger is up, a new first finger acts again.
    driver.Tap({4, 0, 0});
    // Down, Up and Click, although multi-touch is still off from the last row: it is the only
    // finger now.
    EXPECT_EQ(Take().size(), 3u);
}

TEST_F(Pointers, UiTakesPressesItHitsForTheirWholeLife) {
    GameObject& button = Create("button");
    FakeUi ui(calls, button);
    // The engine keeps a plain pointer to a local that ends before the fixture does, so it must be
    // cleared before the test returns.
    Engine().Get<UiInput>().sink = &ui;
    // The camera's bottom-left corner is under the UI rectangle; a world target sits there too.
    Vec3 corner = Camera::Main()->ScreenToWorldPoint(10, 10, 10);
    Target("behind", corner);
    driver.PointerDown(1, {10, 10});
    Step();
    EXPECT_TRUE(Ui::IsPointerOverUi());
    EXPECT_TRUE(Ui::IsPointerOverUi(1));
    // The middle of the screen, far outside the UI rectangle.
    driver.PointerMove(1, {640, 360});
    Step();
    // This follows where the finger is now, not who took the press. The UI still gets the drag and
    // the release below.
    EXPECT_FALSE(Ui::IsPointerOverUi(1));
    driver.PointerUp(1, {640, 360});
    Step();
    EXPECT_EQ(Take(), (Calls{"ui.Down", "ui.Drag", "ui.Up"}));
    EXPECT_EQ(Ui::RaycastAll({10, 10}).size(), 1u);
    // A press the UI does not take goes to the world; with no UI registered everything does.
    Target("open", corner + Vec3{3, 3, 0});
    // The camera shows 10 units over 720 pixels, 72 to a unit, so 3 units are 216 pixels and the
    // tap at about (226, 226) is clear of the UI rectangle.
    driver.Tap(corner + Vec3{3, 3, 0});
    EXPECT_EQ(Take(), (Calls{"4:open.Down", "5:open.Up", "5:open.Click"}));
    Engine().Get<UiInput>().sink = nullptr;
    // The same corner that the UI took before now reaches the target behind it.
    driver.Tap(corner);
    EXPECT_EQ(Take(), (Calls{"6:behind.Down", "7:behind.Up", "7:behind.Click"}));
}

}  // namespace
