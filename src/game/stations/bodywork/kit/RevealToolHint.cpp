/*
 * Runs the hint as one looping coroutine: Hint waits, Appear sets up the paw and Follow moves it
 * one frame at a time, and either of those two ends the coroutine by returning false. The subclass
 * supplies the scene objects and timings through Pass and Ghost, which are asked again at each
 * step, so no reference to the pass is held across a wait. Initialize comes first, since it finds
 * the tool and the pulse that the other steps reach through weak references.
 */
#include "game/stations/bodywork/kit/RevealToolHint.h"

#include <algorithm>

#include "engine/Core/Engine.h"
#include "engine/Core/Quat.h"
#include "engine/Core/Time.h"
#include "engine/Routine/RoutineRunner.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Hand_Cat_SkeletonData.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherQueries.h"

namespace game {

namespace {

using Paw = SpineCustom::Enum::Hand_Cat_SkeletonData;

// The paw rests this long after its tap before it moves.
constexpr float kPawShown = 0.5f;

void PlaceAt(engine::Transform* moved, engine::Vec3 at) {
    if (moved) moved->SetPosition(at);
}

}  // namespace

void RevealToolHint::Initialize() {
    _tool = FindTool();
    if (RevealToolPart* tool = _tool.Get()) tool->OnDragStart.Add(this, &RevealToolHint::StopAnimation);
    _pulse = FindPulse();
    StartAnimation();
}

void RevealToolHint::StartAnimation() {
    // Stopping the old routine first keeps two loops from moving the same paw.
    StopRoutine(_coroutine);
    _coroutine = StartRoutine(Hint());
}

void RevealToolHint::StopAnimation() {
    ShowBody(false);
    StopRoutine(_coroutine);
    _coroutine = {};
}

void RevealToolHint::Clear() {
    StopAnimation();
    if (RevealToolPart* tool = _tool.Get()) tool->OnDragStart.Remove(this, &RevealToolHint::StopAnimation);
}

bool RevealToolHint::Running() const {
    return GetEngine().Routines().IsRunning(_coroutine);
}

engine::Routine RevealToolHint::Hint() {
    while (true) {
        co_await engine::WaitSeconds(Pass().Delay);
        if (!Appear()) co_return;
        co_await engine::WaitSeconds(kPawShown);
        float t = 0;
        do {
            // t is a share of the pass, not seconds: with a Duration of 2, a frame of 0.02 s adds
            // 0.01. The last step may go past 1.
            t += engine::Time::DeltaTime() / Pass().Duration;
            if (!Follow(t)) co_return;
            co_await engine::NextFrame();
        } while (t < 1);
        ShowBody(false);
        // Appear stopped the pulse, and StartAnimation there does not stop loops already running,
        // so the two calls have to stay paired.
        if (RevealToolPulse* pulse = _pulse.Get()) pulse->StartAnimation();
    }
}

bool RevealToolHint::Appear() {
    if (TestDragFirst() && ToolHeld()) {
        StopAnimation();
        return false;
    }
    if (onTutor) {
        // Calling a copy lets the callback replace or empty onTutor without destroying the
        // function that is still running.
        std::function<void()> tutor = onTutor;
        tutor();
    }
    RevealHintPass& pass = Pass();
    if (RevealToolPart* tool = _tool.Get()) DressGhost(*tool);
    if (engine::Transform* start = pass.StartTransform.Get()) {
        PlaceAt(pass.FingerTransform.Get(), start->Position());
        PlaceAt(Ghost(), start->Position());
    }
    ShowBody(true);
    if (LauncherSkeletonAnimation* paw = pass.FingerSkeletonAnimation.Get()) PlayAnimation(*paw, Paw::Click_1, false);
    if (RevealToolPulse* pulse = _pulse.Get()) pulse->StopAnimations();
    // Unlike the early test, this one comes after onTutor has run and the pulse has stopped, so
    // both have happened even when the hint ends here.
    if (!TestDragFirst() && ToolHeld()) {
        ShowBody(false);
        return false;
    }
    return true;
}

bool RevealToolHint::Follow(float t) {
    RevealHintPass& pass = Pass();
    float n = pass.AnimationCurve.Evaluate(t);
    // Rotation and scale stop at the end poses when the curve overshoots, while the path is
    // sampled with the raw value: at n = 1.1 the blend uses 1.
    float along = std::clamp(n, 0.0f, 1.0f);
    engine::SplinePath* path = pass.PathSpline.Get();
    engine::Vec3 p = path ? path->Sample(n) : engine::Vec3{};
    engine::Transform* paw = pass.FingerTransform.Get();
    engine::Transform* from = pass.StartTransform.Get();
    engine::Transform* to = pass.EndTransform.Get();
    if (paw && from && to) {
        paw->SetPosition(p);
        paw->SetLocalRotation(engine::Quat::Nlerp(from->LocalRotation(), to->LocalRotation(), along));
        paw->SetLocalScale(from->LocalScale() + (to->LocalScale() - from->LocalScale()) * along);
    }
    PlaceAt(Ghost(), p);
    if (!ToolHeld()) return true;
    ShowBody(false);
    return false;
}

void RevealToolHint::ShowBody(bool shown) {
    if (engine::GameObject* body = Pass().Body.Get()) body->SetActive(shown);
}

bool RevealToolHint::ToolHeld() const {
    RevealToolPart* tool = _tool.Get();
    return tool && tool->OnDrag;
}

}  // namespace game
