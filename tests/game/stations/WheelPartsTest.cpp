#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PartsBench.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableWrenchComponent.h"
#include "game/stations/mechanical/wheel/SubJackUpComponent.h"

using namespace engine;
using namespace game;

namespace {

using WheelParts = testing_support::PartsBench;

// ---- The close-up window

class CloseUpWindow : public WheelParts {
protected:
    CloseUpWindow() {
        GameObject& holder = Create("WindowCar");
        window = &holder.AddComponent<ERemovableWheelComponent>();
        GameObject& frame = Create("Window", &holder.GetTransform());
        frame.SetActive(false);
        window->_removeWindowModel = &frame;
        GameObject& anchor = Create("Anchor", &holder.GetTransform());
        anchor.GetTransform().SetPosition({-1, -1, 0});
        window->_startPos = &anchor.GetTransform();
        window->_targetPos = {-5, 2, 0};
        window->_targetEnd = {-16, 2, 0};
        window->_targetMove = {-16, 2, 0};
        GameObject& wheel = Create("Wheel", &frame.GetTransform());
        window->_wheel = &wheel;
        for (int order : {22, 23}) {
            auto& renderer = Create("Picture", &frame.GetTransform()).AddComponent<SpriteRenderer>();
            renderer.SetSortingOrder(order);
            window->_renderer.emplace_back(&renderer);
        }
        window->_mask = &Create("Mask", &frame.GetTransform()).AddComponent<SpriteMask>();
    }
    Transform& Frame() { return window->_removeWindowModel->GetTransform(); }
    std::vector<int> Orders() {
        std::vector<int> out;
        for (const auto& r : window->_renderer) out.push_back(r->SortingOrder());
        return out;
    }

    ERemovableWheelComponent* window;
};

// However a window sequence ends (run to its end, or killed early by Clear), the window is left as the operation
// promises: open at scale 1, or closed at scale 0 (at local _targetEnd when closed by moving). Callbacks come only
// from sequences that reach their end.
TEST_F(CloseUpWindow, EverySequenceLeavesTheWindowAsPromisedWhenItEndsOrIsKilled) {
    struct Row {
        const char* name;
        std::function<void(ERemovableWheelComponent&, int&, int&)> start;
        double killAt;  // seconds after the start; -1: run to the end
        float scale;
        std::optional<Vec3> localPosition;
        int completes;
        int delays;
    };
    auto open = [](float time) {
        return [time](ERemovableWheelComponent& w, int& done, int&) {
            w.OpenWheelWindow([&done] { ++done; }, time, false, true, false);
        };
    };
    auto closeMoving = [](ERemovableWheelComponent& w, int& done, int& delayed) {
        w.CloseWheelWindow([&done] { ++done; }, [&delayed] { ++delayed; }, 0.5f, nullptr, 0.2f, true, Ease::InBack);
    };
    auto closeShrinking = [](ERemovableWheelComponent& w, int& done, int&) {
        w.CloseWheelWindow([&done] { ++done; }, nullptr, 0.5f, nullptr, 0, false, Ease::InSine);
    };
    const Row rows[] = {
        {"open to the end", open(0.5f), -1, 1, Vec3{-5, 2, 0}, 1, 0},
        {"open, a very short time", open(0.001f), -1, 1, Vec3{-5, 2, 0}, 1, 0},
        {"open killed half-way", open(0.5f), 0.2, 1, std::nullopt, 0, 0},
        {"close by moving to the end", closeMoving, -1, 0, Vec3{-16, 2, 0}, 1, 1},
        {"close by moving killed after the delay", closeMoving, 0.3, 0, Vec3{-16, 2, 0}, 0, 1},
        {"close by moving killed in the delay", closeMoving, 0.1, 0, Vec3{-16, 2, 0}, 0, 0},
        {"close by shrinking to the end", closeShrinking, -1, 0, std::nullopt, 1, 0},
        {"close by shrinking killed", closeShrinking, 0.2, 0, std::nullopt, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Frame().SetLocalScale({1, 1, 1});
        int completes = 0;
        int delays = 0;
        row.start(*window, completes, delays);
        if (row.killAt >= 0) {
            Step(Frames(row.killAt));
            window->Clear();
        }
        Step(Frames(1.2));
        EXPECT_NEAR(Frame().LocalScale().x, row.scale, 1e-5f);
        if (row.localPosition) {
            EXPECT_NEAR(Frame().LocalPosition().x, row.localPosition->x, 1e-4f);
            EXPECT_NEAR(Frame().LocalPosition().y, row.localPosition->y, 1e-4f);
        }
        EXPECT_EQ(completes, row.completes);
        EXPECT_EQ(delays, row.delays);
        EXPECT_TRUE(Frame().GetGameObject().ActiveSelf());
    }
}

// An opening from the anchor shows the window there at scale 0 with its mask and wheel set as asked; the slide-in
// lifts the window's renderers (and the mask's front order, when there is a mask renderer) by 50 until it ends.
TEST_F(CloseUpWindow, OpeningStartsAtTheAnchorAndTheSlideInLiftsTheRenderersUntilItEnds) {
    window->OpenWheelWindow(nullptr, 1, false, true, true);
    EXPECT_TRUE(Frame().GetGameObject().ActiveSelf());
    EXPECT_EQ(Frame().LocalScale().x, 0);
    EXPECT_NEAR(Frame().Position().x, -1, 1e-5f);
    EXPECT_TRUE(window->_mask->Enabled());
    EXPECT_FALSE(window->_wheel->ActiveSelf());
    Step(Frames(1.1));

    for (bool withMask : {false, true}) {
        SCOPED_TRACE(withMask ? "with a mask renderer" : "renderers only");
        SpriteMask* mask = nullptr;
        if (withMask) {
            mask = &Create("FrontMask").AddComponent<SpriteMask>();
            mask->SetFrontSortingOrder(30);
            window->_maskRenderer = mask;
        }
        int arrived = 0;
        window->MovingWheelWindow([&] { ++arrived; }, 0.6f);
        EXPECT_TRUE(window->_wheel->ActiveSelf());
        EXPECT_NEAR(Frame().Position().x, -16, 1e-4f);
        EXPECT_EQ(Orders(), (std::vector<int>{72, 73}));
        if (mask) {
            EXPECT_EQ(mask->FrontSortingOrder(), 80);
        }
        Step(Frames(0.5));
        EXPECT_EQ(arrived, 0);
        Step(Frames(0.2));
        EXPECT_EQ(arrived, 1);
        EXPECT_EQ(Orders(), (std::vector<int>{22, 23}));
        if (mask) {
            EXPECT_EQ(mask->FrontSortingOrder(), 30);
        }
        EXPECT_NEAR(Frame().Position().x, -5, 1e-4f);
    }
    window->_renderer.clear();
    window->MovingWheelWindow(nullptr, 0.1f);
    Step(Frames(0.2));
}

// ---- The dimmer

// IsUsed x BgFade x EndBg's enable: where the alpha starts, where it is a second later, how the dimming ends, and
// what Clear leaves. A dimmer in use sorts at 19 while it dims and goes back to -1 on Clear.
TEST_F(WheelParts, TheDimmerFadesOnlyWhenInUseAndFollowsAnEarlierStepAtOnce) {
    struct Row {
        bool used, bgFade, enable;
        float atOnce, afterASecond;
        int order;
        float endAtOnce;
    };
    const Row rows[] = {
        {true, false, true, 0, 0.7f, 19, 0.7f},   {true, false, false, 0, 0.7f, 19, 0},
        {true, true, true, 0.7f, 0.7f, 19, 0.7f}, {true, true, false, 0.7f, 0.7f, 19, 0},
        {false, false, true, 0, 0, -1, 0},        {false, false, false, 0, 0, -1, 0},
        {false, true, true, 0.7f, 0.7f, -1, 0},   {false, true, false, 0.7f, 0.7f, -1, 0},
    };
    GameObject& backdropObject = Create("Backdrop");
    auto& backdrop = backdropObject.AddComponent<SpriteRenderer>();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "used " << row.used << ", BgFade " << row.bgFade << ", enable "
                                        << row.enable);
        backdrop.SetColor(Color::White().WithAlpha(0));
        backdrop.SetSortingOrder(-1);
        auto& dimmer = Part<SubBGFadeComponent>(Create("Step"), row.used);
        dimmer._bgSprite = &backdrop;
        dimmer.BgFade = row.bgFade;
        dimmer.SetBG();
        EXPECT_FLOAT_EQ(backdrop.GetColor().a, row.atOnce);
        EXPECT_EQ(backdrop.SortingOrder(), row.order);
        Step(Frames(1));
        EXPECT_NEAR(backdrop.GetColor().a, row.afterASecond, 1e-5f);
        dimmer.EndBg(row.enable, Ease::OutExpo);
        EXPECT_FLOAT_EQ(backdrop.GetColor().a, row.endAtOnce);
        Step(Frames(1));
        EXPECT_NEAR(backdrop.GetColor().a, 0, 1e-5f);
        backdrop.SetColor(Color::White().WithAlpha(0.4f));
        dimmer.Clear();
        EXPECT_FLOAT_EQ(backdrop.GetColor().a, row.used ? 0 : 0.4f);
        EXPECT_EQ(backdrop.SortingOrder(), -1);
    }
}

// One step ends (alpha 0 at once) and, in the same call, the next dims again with BgFade set: on screen the dimming
// never dips.
TEST_F(WheelParts, ChainedDimmersOnOneBackdropHandOverWithoutADip) {
    auto& backdrop = Create("Backdrop").AddComponent<SpriteRenderer>();
    auto& first = Part<SubBGFadeComponent>(Create("First"));
    auto& second = Part<SubBGFadeComponent>(Create("Second"));
    first._bgSprite = second._bgSprite = &backdrop;
    first.SetBG();
    Step(Frames(1.2));
    first.EndBg(false, Ease::OutExpo);
    second.BgFade = true;
    second.SetBG();
    for (int frame = 0; frame < Frames(1.5); ++frame) {
        Step();
        ASSERT_NEAR(backdrop.GetColor().a, 0.7f, 1e-5f) << "frame " << frame;
    }
}

// ---- The jack's rise part and its copies

class JackRise : public WheelParts {
protected:
    JackRise() {
        GameObject& jackObject = Create("Jack");
        auto& plateRenderer = Create("Plate", &jackObject.GetTransform()).AddComponent<SpriteRenderer>();
        plate = &plateRenderer.GetTransform();
        plate->SetLocalPosition({-0.05f, 0.32f, 0});
        lines = &Create("Lines", &jackObject.GetTransform()).GetTransform();
        lines->SetLocalScale({1, 0.1f, 1});
        // Built as a builder builds: the values are set before the part first wakes.
        GameObject& step = Create("Step");
        step.SetActive(false);
        up = &Part<SubJackUpComponent>(step);
        up->_jackModel.TopPanelJack = &plateRenderer;
        up->_jackLines = lines;
        up->_offsetUpJack = 0.1f;
        up->_offsetUpEntity = 0.1f;
        up->_y = 0.32f;
        up->_startPosTop = {-0.05f, 0.32f, 0};
        up->_timeDown = 0.8f;
        Init();
        step.SetActive(true);
    }
    Transform* plate;
    Transform* lines;
    SubJackUpComponent* up;
};

// The lowering: with the copy's plate at P (its pose) and b = rest + _y, the plate first goes to h (P - _y when
// P > b, else _y), the lines to d (their scale - 6 j when P is above rest + 6 j, else 0) over _timeDown, with the
// car's root to y 0; then in t (0.5 s when P > b, else 0) the plate settles at _y and the lines at 0.9.
TEST_F(JackRise, EndJackLowersByThePlatesHeightAgainstItsRest) {
    struct Row {
        const char* name;
        float p, lines, j;
        float h, d, t;
    };
    const Row rows[] = {
        {"raised, lines short", 0.786f, 0.8f, 0.1f, 0.466f, 0, 0.5f},
        {"raised high, lines long", 1.2f, 1.0f, 0.1f, 0.88f, 0.4f, 0.5f},
        {"not above b", 0.5f, 0.8f, 0.1f, 0.32f, 0, 0},
        {"a zero pose (standalone)", 0, 0, 0.1f, 0.32f, 0, 0},
        {"zero offset (restored copy)", 0.786f, 0.8f, 0, 0.466f, 0.8f, 0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        car->GetTransform().SetPosition({0, 0.4f, 0});
        up->_offsetUpJack = row.j;
        up->SetJack({-0.05f, row.p, 0}, {1, row.lines, 1});
        int done = 0;
        up->EndJack([&] { ++done; });
        float plateFrom = row.p > 0.32f ? row.p : 0.32f;
        Step(Frames(0.4));
        EXPECT_NEAR(plate->LocalPosition().y, (plateFrom + row.h) / 2, 1e-4f);
        EXPECT_NEAR(lines->LocalScale().y, (row.lines + row.d) / 2, 1e-4f);
        EXPECT_NEAR(car->GetTransform().Position().y, 0.2f, 1e-4f);
        int frames = Frames(0.4) + FramesUntil([&] { return done == 1; });
        EXPECT_EQ(frames, Frames(0.8 + row.t));
        EXPECT_NEAR(plate->LocalPosition().y, 0.32f, 1e-4f);
        EXPECT_NEAR(lines->LocalScale().y, 0.9f, 1e-4f);
        EXPECT_NEAR(car->GetTransform().Position().y, 0, 1e-5f);
    }
}

// The authored offsets and plate position are what Clear brings back, whatever ran before it: nothing at all
// (the visit ended before the step), a copy's pose, or pumps.
TEST_F(JackRise, ClearRestoresTheAuthoredOffsetsAndPlateEvenBeforeAnyRise) {
    struct Row {
        const char* name;
        std::function<void()> before;
    };
    const Row rows[] = {
        {"nothing", [] {}},
        {"a copy's pose",
         [this] {
             up->SetJack({-0.05f, 0.9f, 0}, {1, 2, 1});
         }},
        {"two pumps",
         [this] {
             for (int pump = 0; pump < 2; ++pump) {
                 up->UpJack();
                 Step(Frames(0.4));
             }
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.before();
        up->Clear();
        EXPECT_FLOAT_EQ(up->OffsetUpJack(), 0.1f);
        EXPECT_FLOAT_EQ(up->OffsetUpEntity(), 0.1f);
        EXPECT_NEAR(plate->LocalPosition().x, -0.05f, 1e-6f);
        EXPECT_NEAR(plate->LocalPosition().y, 0.32f, 1e-6f);
    }
}

// Each pump puts the car's root at the next height (c, 2c, 4c) and lifts the plate by j, 1.4 j, 1.96 j.
TEST_F(JackRise, EachPumpDoublesTheCarsHeightAndRaisesThePlateByAGrowingStep) {
    std::vector<float> heights;
    std::vector<float> steps;
    for (int pump = 0; pump < 3; ++pump) {
        float before = plate->Position().y;
        up->UpJack();
        Step(Frames(0.3));
        heights.push_back(car->GetTransform().Position().y);
        steps.push_back(plate->Position().y - before);
    }
    EXPECT_NEAR(heights[0], 0.1f, 1e-5f);
    EXPECT_NEAR(heights[1], 0.2f, 1e-5f);
    EXPECT_NEAR(heights[2], 0.4f, 1e-5f);
    EXPECT_NEAR(steps[0], 0.1f, 1e-5f);
    EXPECT_NEAR(steps[1], 0.14f, 1e-5f);
    EXPECT_NEAR(steps[2], 0.196f, 1e-5f);
}

// ---- The wrench's turn test and hints

// Angles in degrees, counter-clockwise from the wrench's right (-180 to 180), as the drag reports them.
TEST_F(WheelParts, CheckRotationAnglerTracksOneCounterClockwiseTurn) {
    struct Row {
        const char* name;
        std::vector<float> angles;
        std::string accepted;
        float turn;
    };
    std::vector<float> sweep;
    for (float a = 8; a < 360; a += 10) sweep.push_back(a > 180 ? a - 360 : a);
    std::string all(sweep.size(), '+');
    const Row rows[] = {
        {"a whole turn from the right", sweep, all, 358},
        {"clockwise from the right", {-10, -20}, "--", 0},
        {"back in the upper half", {30, 60, 45}, "++-", 60},
        {"into the lower half before 175", {30, 170, -170}, "++-", 170},
        {"back in the lower half", {178, -170, -160, -165}, "+++-", 200},
        {"a start on the left", {170, 178, -179, -10, -4}, "+++++", 356},
        {"straight right", {0}, "+", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto& wrench = Create("Wrench").AddComponent<SubDraggableWrenchComponent>();
        std::string accepted;
        for (float angle : row.angles) accepted += wrench.CheckRotationAngler(angle) ? '+' : '-';
        EXPECT_EQ(accepted, row.accepted);
        EXPECT_FLOAT_EQ(wrench.Angle(), row.turn);
    }
}

class WrenchHints : public WheelParts {
protected:
    WrenchHints() {
        GameObject& object = Create("Wrench");
        wrench = &Part<SubDraggableWrenchComponent>(object);
        arrow = &Create("Arrow", &object.GetTransform()).AddComponent<SpriteRenderer>();
        wrench->_arrowSr = arrow;
        key = &Create("Head", &object.GetTransform()).GetTransform();
        key->SetLocalEulerAngles({0, 0, 90});
        wrench->_key = key;
        bolt = &Create("Bolt");
        Init();
        wrench->StartSubComponent(bolt);
    }
    SubDraggableWrenchComponent* wrench;
    SpriteRenderer* arrow;
    Transform* key;
    GameObject* bolt;
};

// The arrow blinks and the head wobbles while the wrench waits; the tutorial's OnTutor stops both (the arrow
// goes dark, the head back to 90) and OffTutor restarts them. Restarting the arrow replaces the running blink, so
// one stop is enough however often it was restarted.
TEST_F(WrenchHints, TheTutorialStopsAndRestartsBothHintsAndOneStopEndsTheBlink) {
    Step(Frames(1.6));
    EXPECT_GT(arrow->GetColor().a, 0.3f);
    EXPECT_GT(key->LocalEulerAngles().z, 90.5f);
    wrench->OnTutor();
    Step(Frames(2));
    EXPECT_FLOAT_EQ(arrow->GetColor().a, 0);
    EXPECT_FLOAT_EQ(key->LocalEulerAngles().z, 90);
    wrench->OffTutor();
    wrench->OffTutor();
    wrench->ArrowFade();
    Step(Frames(0.3));
    EXPECT_GT(arrow->GetColor().a, 0.3f);
    wrench->OffAnimation();
    for (int frame = 0; frame < Frames(1); ++frame) {
        Step();
        ASSERT_FLOAT_EQ(arrow->GetColor().a, 0) << "frame " << frame;
    }
}

}  // namespace
