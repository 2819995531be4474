/*
 * Runs car move-ins frame by frame and checks positions, wheel angles and the moment the stage
 * completes. A test builds a stage around one move component, hands it the car's view with
 * SetSettingsAnimation, starts it with MoveAnimation and then steps an exact number of 0.02 s
 * frames, so the expected values follow from frame counts. Arrival and Clear both hide the view,
 * drop the spins and restore the target, but only arrival completes the stage. The garage variant
 * adds a camera move and a wait before completion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VisitRig.h"
#include "engine/Render/Camera.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/visit/Move/MoveAnimationComponent.h"
#include "game/visit/Move/MoveGarageComponent.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

// One full turn a second: 7.2 degrees in a frame of 0.02 s.
constexpr float kTurnPerFrame = 360 * 0.02f;

// The angle a wheel shows after turning back by `degrees` from `from`, read back in [0, 360).
float TurnedBack(float from, float degrees) {
    // fmod keeps the sign of its first argument, so a negative rest needs one more turn added: 30
    // turned back by 424.8 gives -394.8, then -34.8, then 325.2.
    float a = std::fmod(from - degrees, 360.0f);
    return a < 0 ? a + 360 : a;
}

class MoveInTest : public VisitRig {
protected:
    // A stage with one move-in of class T, heading for (4, 1, 0) in `seconds`; the car stands at the origin and
    // its wheels at 30 (left) and 100 (right) degrees.
    template <class T = MoveAnimationComponent>
    T& AddMoveIn(float seconds) {
        // Set inside the callback, which has to run before AddStage returns because the pointer is
        // dereferenced at the end.
        T* built = nullptr;
        _stage = &AddStage("MoveStage", [&](GameObject& stage, ModuleComponentProvider& registry) {
            built = &Create("MoveIn", &stage.GetTransform()).AddComponent<T>();
            built->_movePosition = {4, 1, 0};
            // A duration in seconds despite the name: with 2, the 4 units along x take 100 frames.
            built->_movableSpeed = seconds;
            registry.Components.emplace_back(built);
        });
        Car().GetTransform().SetPosition({0, 0, 0});
        LeftWheel().GetTransform().SetEulerAngles({0, 0, 30});
        RightWheel().GetTransform().SetEulerAngles({0, 0, 100});
        return *built;
    }
    // The indices follow the order of the view's child elements, in which the right wheel comes
    // before the left.
    GameObject& LeftWheel() { return Wheel(3); }
    GameObject& RightWheel() { return Wheel(2); }
    float Angle(GameObject& wheel) { return wheel.GetTransform().EulerAngles().z; }
    CountingModule& Stage() { return *_stage; }

    // Set by AddMoveIn, so Stage() may be used only after it; a second AddMoveIn redirects it to
    // the new stage, whose completions count from zero.
    CountingModule* _stage = nullptr;
};

TEST_F(MoveInTest, AMoveDrivesTheCarLinearlyAndSpinsTheWheelsOnlyWhenAskedFromWhereTheyStand) {
    for (bool spin : {true, false}) {
        const std::string name = spin ? "spinning" : "not spinning";
        MoveAnimationComponent& move = AddMoveIn(2);
        move.SetSettingsAnimation(CarView(), spin);
        move.MoveAnimation();
        EXPECT_TRUE(CarView().ParentObject->ActiveSelf()) << name;

        // The spins start at the first tween update and first turn a frame later.
        Step(1);
        // One frame of a 2 s linear move covers 0.02 / 2 of the 4 units, which is 0.04.
        EXPECT_NEAR(Car().GetTransform().Position().x, 0.04f, 1e-5f) << name;
        EXPECT_NEAR(Angle(LeftWheel()), 30, 1e-3f) << name;
        EXPECT_NEAR(Angle(RightWheel()), 100, 1e-3f) << name;

        // Past the end of the first turn: each turn starts over.
        Step(59);
        // 60 frames are 1.2 s, or 0.6 of the way: 2.4 of 4 in x and 0.6 of 1 in y.
        EXPECT_NEAR(Car().GetTransform().Position().x, 2.4f, 1e-4f) << name;
        EXPECT_NEAR(Car().GetTransform().Position().y, 0.6f, 1e-4f) << name;
        EXPECT_NEAR(Angle(LeftWheel()), spin ? TurnedBack(30, 59 * kTurnPerFrame) : 30, 1e-2f) << name;
        EXPECT_NEAR(Angle(RightWheel()), spin ? TurnedBack(100, 59 * kTurnPerFrame) : 100, 1e-2f) << name;
        EXPECT_EQ(Angle(Wheel(0)), 0) << name;

        // Arrival: the target, the view and the spins are reset before the step ends.
        bool resetFirst = false;
        // The state is captured inside the stage's own callback, because a check after Step could
        // not tell whether the reset came before or after the step ended.
        Stage().onStep = [&] {
            resetFirst = !CarView().ParentObject->ActiveSelf() && move.RotationObjectsAnimation.empty() &&
                         move._movePosition == Vec3{4, 1, 0};
        };
        // Frames 61 to 100 bring the move to its full 2 s, so completion is expected in the very
        // last of them.
        Step(40);
        EXPECT_EQ(Stage().Completes(), 1) << name;
        EXPECT_EQ(Stage().completeFrames.back(), Frame()) << name;
        EXPECT_TRUE(resetFirst) << name;
        EXPECT_EQ(Car().GetTransform().Position(), (Vec3{4, 1, 0})) << name;
        // The spins were killed in the arrival frame before they turned in it: 98 frames of turning, kept.
        const float left = Angle(LeftWheel());
        EXPECT_NEAR(left, spin ? TurnedBack(30, 98 * kTurnPerFrame) : 30, 1e-2f) << name;
        Step(20);
        EXPECT_EQ(Angle(LeftWheel()), left) << name;
        EXPECT_EQ(Stage().Completes(), 1) << name;
    }
}

TEST_F(MoveInTest, OnTheRealCarTheSpinsTurnItsTwoWheelsAndNothingElse) {
    auto* car = BuildPassengerCar(Engine()).GetComponent<EntityBaseModel>();
    MoveAnimationComponent* move = nullptr;
    AddStage(
        "MoveStage",
        [&](GameObject& stage, ModuleComponentProvider& registry) {
            move = &Create("MoveIn", &stage.GetTransform()).AddComponent<MoveAnimationComponent>();
            move->_movePosition = {4, 0, 0};
            registry.Components.emplace_back(move);
        },
        car);
    const EParentElementModel& view = car->GetComponent<ESelectParentElementComponent>()->DefaultElement;
    move->SetSettingsAnimation(view, true);
    move->MoveAnimation();
    // The first frame only starts the spins; the other ten turn the wheels back by 72 degrees,
    // from 0 to 288.
    Step(11);
    std::vector<std::string> turned;
    for (const EElementList& element : view.ChildElements) {
        if (std::abs(element.Element->GetTransform().EulerAngles().z - 288) < 0.01f) {
            turned.push_back(element.Element->Name());
        }
    }
    EXPECT_EQ(turned, (std::vector<std::string>{"Wheel_right", "Wheel_left"}));
}

TEST_F(MoveInTest, ASetPositionLastsOneMoveTheNextGoesToTheSceneTarget) {
    MoveAnimationComponent& move = AddMoveIn(0.5f);
    move.SetSettingsAnimation(CarView(), false);
    move.SetPosition({-3, 2, 0});
    move.MoveAnimation();
    Step(25);
    EXPECT_EQ(Car().GetTransform().Position(), (Vec3{-3, 2, 0}));
    // No SetPosition this time: the first arrival restored the scene target, and the view given
    // once still serves.
    move.MoveAnimation();
    Step(25);
    EXPECT_EQ(Car().GetTransform().Position(), (Vec3{4, 1, 0}));
    EXPECT_EQ(Stage().Completes(), 2);
}

TEST_F(MoveInTest, ClearDuringTheMoveCutsItSoNoStepEndsLater) {
    MoveAnimationComponent& move = AddMoveIn(1);
    move.SetSettingsAnimation(CarView(), true);
    // An override is set so that the target check after Clear proves a restore and not just an
    // untouched value.
    move.SetPosition({-3, 2, 0});
    move.MoveAnimation();
    Step(30);
    const Vec3 where = Car().GetTransform().Position();
    const float left = Angle(LeftWheel());
    move.Clear();
    EXPECT_FALSE(CarView().ParentObject->ActiveSelf());
    EXPECT_TRUE(move.RotationObjectsAnimation.empty());
    EXPECT_EQ(move._movePosition, (Vec3{4, 1, 0}));
    // Only 20 of the move's 50 frames were left, so 100 would expose a tween or completion that
    // survived Clear.
    Step(100);
    EXPECT_EQ(Stage().Completes(), 0);
    EXPECT_EQ(Car().GetTransform().Position(), where);
    EXPECT_EQ(Angle(LeftWheel()), left);
}

TEST_F(MoveInTest, AViewWithFewerThanFourElementsIsRefused) {
    MoveAnimationComponent& move = AddMoveIn(1);
    // A copy, so shrinking its list leaves the rig's own view whole. With three elements the last
    // index is 2, and the left wheel's index 3 is out of range.
    EParentElementModel small = CarView();
    small.ChildElements.resize(3);
    EXPECT_THROW(move.SetSettingsAnimation(small, true), std::out_of_range);
}

TEST_F(MoveInTest, TheGarageMoveInMovesTheCameraAThirdOfTheWayInAndEndsFiveSecondsAfterArrival) {
    auto& move = AddMoveIn<MoveGarageComponent>(1.5f);
    move._moveCameraPosition = {5, 0, -10};
    move._movableCameraSpeed = 1;
    Transform& camera = Camera::Main()->GetTransform();
    const Vec3 cameraStart = camera.Position();
    move.SetSettingsAnimation(CarView(), true);
    move.MoveAnimation();
    // The camera waits a third of the car's 1.5 s, which is 25 frames, and has not moved at the
    // end of them.
    Step(25);
    EXPECT_EQ(camera.Position(), cameraStart);
    Step(25);
    // The camera's own move lasts 1 s, so 25 frames into it the camera is half way; it arrives
    // together with the car at frame 75.
    EXPECT_NEAR(camera.Position().x, cameraStart.x + (5 - cameraStart.x) * 0.5f, 1e-3f);
    Step(25);
    EXPECT_EQ(Car().GetTransform().Position(), (Vec3{4, 1, 0}));
    EXPECT_EQ(camera.Position(), (Vec3{5, 0, -10}));
    EXPECT_TRUE(CarView().ParentObject->ActiveSelf());
    // The wait after arrival is 5 s, or 250 frames: the view stays shown and the stage open
    // through 249, and the next one ends both.
    Step(249);
    EXPECT_EQ(Stage().Completes(), 0);
    Step(1);
    EXPECT_EQ(Stage().Completes(), 1);
    EXPECT_FALSE(CarView().ParentObject->ActiveSelf());

    move.MoveAnimation();
    // 100 frames are past arrival at 75 but inside the wait, so this Clear has to cancel the
    // pending completion; the 300 frames after it outlast the 225 that remained.
    Step(100);
    move.Clear();
    Step(300);
    EXPECT_EQ(Stage().Completes(), 1);
}

}  // namespace
