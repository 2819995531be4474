/*
 * Checks an animator's state machine: triggers, the return at a clip's end, the life of an unused
 * trigger, and disabling and enabling. Make() builds one object carrying the three-state
 * controller; a test then sets triggers, advances frames with Step() and reads back the state name
 * or the local position that the clips drive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/GameObject.h"
#include "engine/Render/Animator.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

// Idle holds y at 0; "Jump" (from Idle) plays a 0.1 s clip to y = 1 and returns to Idle at its end; "Shake" can
// be triggered from any state and loops.
std::shared_ptr<AnimatorController> MakeController() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip idle{"Idle", 1, true, {{"", {{0, {0, 0, 0}}}, {}, {}, {}, {}}}};
    AnimationClip jump{"Jump", 0.1f, false, {{"", {{0, {0, 0, 0}}, {0.1f, {0, 1, 0}}}, {}, {}, {}, {}}}};
    AnimationClip shake{"Shake", 0.2f, true, {{"", {}, {}, {{0, 0.0f}, {0.2f, 20.0f}}, {}, {}}}};
    c->states = {{"Idle", idle}, {"Jump", jump}, {"Shake", shake}};
    c->transitions = {{"Idle", "Jump", "Jump"}, {"Jump", "Idle", ""}, {"", "Shake", "Shake"}};
    c->triggers = {"Jump", "Shake"};
    return c;
}

class AnimatorTest : public testing_support::HeadlessEngine {
protected:
    Animator& Make() {
        GameObject& go = Create("Balloon");
        // The controller is assigned while the object is inactive, so activation already finds it
        // in place.
        go.SetActive(false);
        auto& a = go.AddComponent<Animator>();
        a.Controller = MakeController();
        go.SetActive(true);
        return a;
    }
};

TEST_F(AnimatorTest, TriggersDriveTransitionsAndClipEndsReturn) {
    Animator& a = Make();
    Step();
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    a.SetTrigger("Jump");
    Step();
    EXPECT_EQ(a.CurrentStateName(), "Jump");
    Step(4);
    // The step that enters Jump leaves its clip at 0. Four more steps of 0.02 s reach 0.08 s of
    // the 0.1 s clip, so y is 0.8; two further steps pass 0.1 s and lead back to Idle.
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().y, 0.8f);
    Step(2);
    EXPECT_EQ(a.CurrentStateName(), "Idle");
    a.SetTrigger("Shake");
    Step();
    EXPECT_EQ(a.CurrentStateName(), "Shake");
}

TEST_F(AnimatorTest, ATriggerUnusedByTheNextEvaluationIsGone) {
    Animator& a = Make();
    a.SetTrigger("Shake");
    Step();
    a.SetTrigger("Jump");  // Shake has no Jump transition: consumed unused
    Step();
    EXPECT_EQ(a.CurrentStateName(), "Shake");
    a.SetTrigger("Fly");
    EXPECT_EQ(log.Count("unknown trigger Fly"), 1);
}

TEST_F(AnimatorTest, DisablingFreezesAndEnablingRestartsFromTheDefaultState) {
    Animator& a = Make();
    a.SetTrigger("Jump");
    Step(3);
    a.SetEnabled(false);
    float frozen = a.GetTransform().LocalPosition().y;
    Step(3);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().y, frozen);
    EXPECT_EQ(a.CurrentStateName(), "Jump");
    a.SetEnabled(true);
    // No step lies in between: enabling itself resets the state.
    EXPECT_EQ(a.CurrentStateName(), "Idle");
}

}  // namespace
