/*
 * Drives the UI through its input sink and checks which element a press reaches, which handler
 * hears it and what Button, Toggle and CanvasGroup make of it. Canvas units equal pixels on the
 * 800 x 600 screen, so an element at canvas (x, y) is tapped at (400 + x, 300 + y). A tap is a
 * pointer down, a pointer up and then the delivery of clicks. Recorders append to one list in the
 * fixture, so the order of its entries is the order in which the handlers ran. The last tests
 * check screen geometry and whether an element is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/Toggle.h"

using namespace engine;

namespace {

// Records the UI events its object receives.
class Recorder : public Component {
public:
    // Not owned. It must be set before the first pointer event, since the handlers write through
    // it without a null check; Record does this right after adding the component.
    std::vector<std::string>* out = nullptr;
    void OnPointerDown(const PointerEvent&) override { out->push_back(GetGameObject().Name() + " down"); }
    void OnPointerUp(const PointerEvent&) override { out->push_back(GetGameObject().Name() + " up"); }
    void OnPointerClick(const PointerEvent&) override { out->push_back(GetGameObject().Name() + " click"); }
};

class UiInputTest : public UiFixture {
protected:
    Recorder& Record(GameObject& go) {
        auto& r = go.AddComponent<Recorder>();
        r.out = &events;
        return r;
    }
    // Both events use pointer id 0 and the left button. At() fills PressPosition with the event's
    // own position, so the release does not carry the point of the press.
    void Press(Vec2 at, Vec2 release) {
        Sink().PointerDown(At(at));
        Up(At(release));
    }
    std::vector<std::string> events;
};

TEST_F(UiInputTest, EventsGoToTheTopmostTargetAndBubbleToTheNearestHandler) {
    // On screen Panel spans x 200 to 600 and y 100 to 500.
    GameObject& panel = Element("Panel", {0, 0}, {400, 400});
    Record(panel);
    GameObject& icon = Element("Icon", {0, 0}, {100, 100}, &panel);  // no handler: bubbles to Panel
    // Key spans x 500 to 600, so (550, 300) hits it while (400, 300) hits Icon.
    GameObject& key = Element("Key", {150, 0}, {100, 100}, &panel);
    Record(key);
    GameObject& glass = Element("Glass", {-150, 0}, {100, 100}, &panel);
    // Glass covers x 200 to 300 above Panel, yet the press at (250, 300) must reach Panel because
    // the image no longer takes part in raycasts.
    glass.GetComponent<Image>()->SetRaycastTarget(false);

    struct Row {
        const char* name;
        Vec2 press, release;
        std::vector<std::string> expected;
    };
    // A click needs the press and the release to resolve to the same handler, not the same
    // element. Pressing Icon at (400, 300) and releasing on bare Panel at (300, 200) resolves to
    // Panel twice and clicks. Pressing Key and releasing on Icon resolves to Key and then Panel:
    // Key still gets the up, but nobody gets a click.
    const std::vector<Row> rows = {
        {"child without handler bubbles", {400, 300}, {400, 300}, {"Panel down", "Panel up", "Panel click"}},
        {"topmost handler takes it", {550, 300}, {550, 300}, {"Key down", "Key up", "Key click"}},
        {"released elsewhere: no click", {550, 300}, {400, 300}, {"Key down", "Key up"}},
        {"released on another element of the same handler", {400, 300}, {300, 200}, {"Panel down", "Panel up",
                                                                                       "Panel click"}},
        {"non-target passes through to the panel", {250, 300}, {250, 300}, {"Panel down", "Panel up", "Panel click"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        Press(row.press, row.release);
        EXPECT_EQ(events, row.expected);
    }
    EXPECT_FALSE(Sink().PointerDown(At({50, 50})));  // nothing there: the world gets it
    // Hits come topmost first and are elements, not handlers: Icon is listed although it has no
    // recorder.
    std::vector<WeakRef<GameObject>> hits = Sink().RaycastAll({400, 300});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Get(), &icon);
    EXPECT_EQ(hits[1].Get(), &panel);
}

TEST_F(UiInputTest, CanvasGroupsAndDisabledHandlersShapeWhatIsHit) {
    // Back and Front are siblings that overlap at (400, 300); Front, created later, lies on top.
    GameObject& back = Element("Back", {0, 0}, {300, 300});
    Record(back);
    GameObject& front = Element("Front", {0, 0}, {100, 100});
    Recorder& frontRecorder = Record(front);
    auto& group = front.AddComponent<CanvasGroup>();

    // With its raycasts unblocked Front is skipped, and the press falls through to the sibling
    // below.
    group.SetBlocksRaycasts(false);
    Press({400, 300}, {400, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"Back down", "Back up", "Back click"}));

    events.clear();
    group.SetBlocksRaycasts(true);
    frontRecorder.SetEnabled(false);  // still hit and still taking the press; Back is no ancestor to bubble to
    EXPECT_TRUE(Sink().PointerDown(At({400, 300})));
    Up(At({400, 300}));
    EXPECT_TRUE(events.empty());

    events.clear();
    front.SetActive(false);
    Press({400, 300}, {400, 300});
    EXPECT_EQ(events, (std::vector<std::string>{"Back down", "Back up", "Back click"}));
}

TEST_F(UiInputTest, ButtonClicksOnlyWithTheLeftButtonWhileInteractable) {
    GameObject& go = Element("Start", {0, 0}, {200, 80});
    auto& button = go.AddComponent<Button>();
    int clicks = 0;
    // Declared after the counter, so it is destroyed before the variable its callback writes to.
    Subscription sub = button.OnClick.Add([&] { ++clicks; });
    auto click = [&](PointerButton b) {
        Sink().PointerDown(At({400, 300}, 0, b));
        Up(At({400, 300}, 0, b));
    };
    click(PointerButton::Left);
    click(PointerButton::Right);
    EXPECT_EQ(clicks, 1);
    // The group sits on the canvas, so the button is blocked through its ancestor while its own
    // flag is still on. The click is refused at once; a frame runs before the tint is read.
    auto& group = canvas->AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    click(PointerButton::Left);
    EXPECT_EQ(clicks, 1);
    Step();
    EXPECT_EQ(go.GetComponent<Image>()->Tint(), button.DisabledColor);
    // The group is switched back on first, so the next refused click can come from the button's
    // own flag alone.
    group.SetInteractable(true);
    button.SetInteractable(false);
    click(PointerButton::Left);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, ToggleNotifiesOnUserAndSetterChangesOnly) {
    GameObject& go = Element("Mode", {0, 0}, {80, 80});
    auto& toggle = go.AddComponent<Toggle>();
    std::vector<bool> seen;
    Subscription sub = toggle.OnValueChanged.Add([&](bool on) { seen.push_back(on); });
    Sink().PointerDown(At({400, 300}));
    Up(At({400, 300}));
    toggle.SetIsOn(true);  // unchanged: no notification
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(true);
    // The tap turns the toggle on and gives the first true. The silent change to false leaves no
    // entry, but it makes the last SetIsOn(true) a real change, which gives the second.
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_TRUE(toggle.IsOn());
}

TEST_F(UiInputTest, AnchoredPositionsSurviveAScreenResize) {
    GameObject& corner = Element("Corner", {}, {50, 50});
    auto* rt = corner.GetComponent<RectTransform>();
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    // With both anchors at (1, 1) the offset counts from the (width, height) corner: the centre is
    // (760, 560) on the 800 x 600 screen and (960, 460) on the 1000 x 500 one.
    rt->SetAnchoredPosition({-40, -40});
    Screen::Of(Engine()).SetSize(1000, 500);
    Step();
    EXPECT_EQ(rt->AnchoredPosition(), (Vec2{-40, -40}));
    EXPECT_EQ(Sink().RaycastAll({960, 460}).size(), 1u);
    EXPECT_TRUE(Sink().RaycastAll({760, 560}).empty());  // where it was on the old screen
}

}  // namespace

namespace {

// What the script driver reads of UI elements: where to tap them and whether they show.
TEST_F(UiInputTest, ElementsReportTheirScreenCentreAndWhetherTheyDraw) {
    GameObject& go = Element("Badge", {100, -50}, {40, 40});
    UiSystem& ui = UiSystem::Of(Engine());
    auto centre = ui.ScreenRectCentre(go);
    ASSERT_TRUE(centre);
    // 400 + 100 = 500 across and 300 - 50 = 250 for y.
    EXPECT_FLOAT_EQ(centre->x, 500);
    EXPECT_FLOAT_EQ(centre->y, 250);
    // An object without a RectTransform has no screen centre, so the optional is empty.
    EXPECT_FALSE(ui.ScreenRectCentre(Create("World object")));
    EXPECT_TRUE(ui.IsDrawn(go));
    auto& group = go.AddComponent<CanvasGroup>();
    group.SetAlpha(0);
    EXPECT_FALSE(ui.IsDrawn(go));
    // Alpha is restored so that the disabled image is the sole reason for the next result.
    group.SetAlpha(1);
    go.GetComponent<Image>()->SetEnabled(false);
    EXPECT_FALSE(ui.IsDrawn(go));
}

}  // namespace
