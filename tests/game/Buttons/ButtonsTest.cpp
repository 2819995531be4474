/*
 * Checks the scale animations of buttons by stepping a headless engine and reading the x scale of
 * their transforms. A button gets its animation states while it is built, starts with the first
 * Step and is then driven by a press, by a request for an endless animation or by switching its
 * object on and off. Except where a test sets 1/60 s, a frame lasts 0.02 s, so a 0.2 s movement
 * takes ten steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/SystemCore/Scripts/Core/Buttons/ButtonClickAnimation.h"
#include "game/SystemCore/Scripts/Core/Buttons/ButtonPulse.h"
#include "game/SystemCore/Scripts/Core/Buttons/PointerButtonBase.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

// Both click forms end in the same counter, so a click counts once whichever form is called.
class KidButton : public PointerButtonBase {
public:
    int clicks = 0;
    void OnPointerClick(const PointerEvent&) override { OnPointerClick(); }
    void OnPointerClick() override { ++clicks; }
};

class Buttons : public testing_support::HeadlessEngine {
protected:
    // The states are set inside the builder, before Start runs in the next Step; Start reads them
    // to launch the endless animation.
    KidButton& MakeButton(ButtonInfiniteAnimationState infinite, ButtonAnimationState press) {
        return *Engine().Instantiate(
                            [&](engine::Engine& e) -> GameObject& {
                                GameObject& go = e.CreateGameObject("button");
                                auto& b = go.AddComponent<KidButton>();
                                b._infiniteAnimationState = infinite;
                                b._animationState = press;
                                return go;
                            },
                            nullptr)
            .GetComponent<KidButton>();
    }
    float ScaleX(Component& c) { return c.GetTransform().LocalScale().x; }
};

TEST_F(Buttons, EndlessRescalingBreathesBetweenItsFactorsAtTheStartFramesPace) {
    Engine().SetFrameTime(1.0f / 60);
    KidButton& b = MakeButton(ButtonInfiniteAnimationState::rescaling, ButtonAnimationState::disable);
    Step();  // Start: the routine takes its step from this frame
    // The scale shrinks first, by 0.1 a second: one frame of 1/60 s takes off about 0.00167.
    float first = ScaleX(b);
    EXPECT_NEAR(1 - first, 0.1f / 60, 1e-5);
    float lo = first, hi = first;
    // From 1 down to 0.95 takes about 30 frames and a swing between the two limits about 60, so
    // 400 frames cover several full breaths. The tolerance of 0.002 allows for one step past a
    // limit.
    for (int i = 0; i < 400; ++i) {
        Step();
        lo = std::min(lo, ScaleX(b));
        hi = std::max(hi, ScaleX(b));
    }
    EXPECT_NEAR(lo, 0.95f, 0.002f);
    EXPECT_NEAR(hi, 1.05f, 0.002f);
    EXPECT_FLOAT_EQ(b.GetTransform().LocalScale().z, 1);
}

TEST_F(Buttons, OneWayPressPlaysOnceUntilTheDefaultScaleIsBack) {
    KidButton& b = MakeButton(ButtonInfiniteAnimationState::disable, ButtonAnimationState::scalingUp);
    Step();
    b.PlaySelectedAnimation();
    // The second press comes before a frame has passed and must not add a second growth.
    b.PlaySelectedAnimation();
    Step(200);
    EXPECT_NEAR(ScaleX(b), 1.05f, 0.01f);  // grew once and stays large
    // Resets the scale at once, without a Step, and also lets the next press play again.
    b.SetDefaultScale();
    EXPECT_FLOAT_EQ(ScaleX(b), 1);
    b.PlaySelectedAnimation();
    Step(200);
    EXPECT_NEAR(ScaleX(b), 1.05f, 0.01f);
}

TEST_F(Buttons, DownUpPressReturnsToTheStartScale) {
    KidButton& b = MakeButton(ButtonInfiniteAnimationState::disable, ButtonAnimationState::rescalingDownUp);
    Step();
    b.PlaySelectedAnimation();
    // The scale ends where it began, so the dip to 0.95 can be seen only by taking the minimum
    // over the frames.
    float lo = 1;
    for (int i = 0; i < 200; ++i) {
        Step();
        lo = std::min(lo, ScaleX(b));
    }
    EXPECT_NEAR(lo, 0.95f, 0.005f);
    EXPECT_NEAR(ScaleX(b), 1.0f, 0.005f);
}

TEST_F(Buttons, RescalingAskedOnAnInactiveButtonStartsAtItsNextEnabling) {
    KidButton& b = MakeButton(ButtonInfiniteAnimationState::disable, ButtonAnimationState::disable);
    Step();
    b.GetGameObject().SetActive(false);
    // The request is kept while the object is inactive: ten frames change nothing, and enabling
    // the object starts the routine without a further call.
    b.PlayInfiniteAnimation(ButtonInfiniteAnimationState::rescaling);
    Step(10);
    EXPECT_FLOAT_EQ(ScaleX(b), 1);
    b.GetGameObject().SetActive(true);
    EXPECT_LT(ScaleX(b), 1);  // the routine acts on its first frame already
}

TEST_F(Buttons, PulseStopsWhereItStandsAndTheNextOneStartsFromThere) {
    GameObject& go = Create("pulse");
    go.AddComponent<ButtonPulse>();
    Step(5);  // half-way up the first 0.2 s step
    float mid = go.GetTransform().LocalScale().x;
    // Five of ten frames lead from 1 towards 1.2. The wide bounds require a point on the way, not
    // a certain curve.
    EXPECT_GT(mid, 1.05f);
    EXPECT_LT(mid, 1.2f);
    go.SetActive(false);
    Step(20);
    EXPECT_FLOAT_EQ(go.GetTransform().LocalScale().x, mid);
    go.SetActive(true);
    Step(10);  // the new pulse goes up to 1.2 from `mid`
    // Ten frames are again the full 0.2 s, although the way from `mid` is shorter.
    EXPECT_NEAR(go.GetTransform().LocalScale().x, 1.2f, 1e-4);
}

TEST_F(Buttons, ClickAnimationEndsEnlarged) {
    auto& click = Create("click").AddComponent<ButtonClickAnimation>();
    Step();
    click.StartClickAnimation();
    // 0.5 s leaves time for the animation to end; the button then keeps the scale of 1.2.
    StepSeconds(0.5);
    EXPECT_NEAR(click.GetTransform().LocalScale().x, 1.2f, 1e-4);
}

}  // namespace
