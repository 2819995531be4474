/*
 * Shows the child how to drag: a paw and a copy of the tool appear on the scanner, slide to the
 * next broken part, rest there and vanish, over and over until the scanner is held. Initialize
 * must run first, since it finds the scanner and the pulse and ties the scanner's DragStart to
 * StopAnimation; Clear unties it. The pulse and the paw take turns: the pulse is stopped before
 * the paw shows and started again once it is hidden.
 */
#include "game/visit/Scanning/SubScanningHintComponent.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Hand_Cat_SkeletonData.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"

namespace Core::System::ModuleTools::ScanningModule {

namespace {

constexpr float kClickSeconds = 0.5f;

void SetPosition(const engine::WeakRef<engine::Transform>& transform, engine::Vec3 position) {
    if (engine::Transform* t = transform.Get()) t->SetPosition(position);
}

// A missing transform counts as the world origin.
engine::Vec3 PositionOf(const engine::WeakRef<engine::Transform>& transform) {
    engine::Transform* t = transform.Get();
    return t ? t->Position() : engine::Vec3{};
}

}  // namespace

void SubScanningHintComponent::Initialize() {
    game::SubModuleProvider* parts = _subProvider.Get();
    _subScanningDraggableComponent =
        parts ? parts->GetSubModuleComponent<game::SubScanningDraggableComponent>() : nullptr;
    if (game::SubScanningDraggableComponent* scanner = Scanner()) {
        scanner->DragStart.Add(this, &SubScanningHintComponent::StopAnimation);
    }
    _pulsatorHint = parts ? parts->GetSubModuleComponent<SubScanningPulsatorComponent>() : nullptr;
}

// A hidden stage (the parental timer's block) starts no routine: the next idle moment of the scanner does.
void SubScanningHintComponent::StartAnimation() {
    // Only one demonstration may run, so a repeated call starts the wait from the beginning.
    if (_coroutine) StopRoutine(_coroutine);
    _coroutine = {};
    if (!GetGameObject().ActiveInHierarchy()) return;
    _coroutine = StartRoutine(Demonstration());
}

void SubScanningHintComponent::StopAnimation() {
    // The routine can be cut at any of its waits, so the body is hidden here and not left to the
    // routine.
    ShowBody(false);
    if (_coroutine) StopRoutine(_coroutine);
    _coroutine = {};
}

void SubScanningHintComponent::Clear() {
    StopAnimation();
    ShowBody(false);
    if (game::SubScanningDraggableComponent* scanner = Scanner()) {
        scanner->DragStart.Remove(this, &SubScanningHintComponent::StopAnimation);
    }
}

engine::Routine SubScanningHintComponent::Demonstration() {
    co_await engine::WaitSeconds(_animationInfo.Delay);
    if (SubScanningPulsatorComponent* pulse = _pulsatorHint.Get()) pulse->StopAnimations();
    co_await engine::NextFrame();
    if (!Click()) co_return;
    co_await engine::WaitSeconds(kClickSeconds);
    // The last step may pass 1: with a Duration of 1 s and 0.4 s frames, t runs 0.4, 0.8, 1.2.
    // Place caps the eased value for this reason.
    for (float t = 0; t < 1;) {
        t += engine::Time::DeltaTime() / _animationInfo.Duration;
        Place(t);
        if (Held()) co_return;
        co_await engine::NextFrame();
    }
    for (float held = 0; held < _animationInfo.KeepOnBrokenPartDuration; held += engine::Time::DeltaTime()) {
        if (Held()) co_return;
        co_await engine::NextFrame();
    }
    ShowBody(false);
    if (SubScanningPulsatorComponent* pulse = _pulsatorHint.Get()) pulse->StartAnimation();
    // The repeat is a new routine, so the pulse has the whole Delay to itself before the paw
    // returns.
    StartAnimation();
}

bool SubScanningHintComponent::Click() {
    // Called through a copy, so the handler may replace onTutor while it runs.
    if (std::function<void()> tutor = onTutor) tutor();
    game::SubScanningDraggableComponent* scanner = Scanner();
    // The markers are set anew for each demonstration, because the scanner and the next broken
    // part may have changed since the last one.
    SetPosition(_animationInfo.StartTransform, scanner ? scanner->GetTransform().Position() : engine::Vec3{});
    SetPosition(_animationInfo.EndTransform, PositionOf(NextBrokenPartTransform));
    const engine::Vec3 start = PositionOf(_animationInfo.StartTransform);
    SetPosition(_animationInfo.FingerTransform, start);
    SetPosition(_animationInfo.PaintToolCopyTransform, start);
    ShowBody(true);
    if (game::LauncherSkeletonAnimation* paw = _animationInfo.FingerSkeletonAnimation.Get()) {
        paw->PlayAnimations(engine::EnumName(SpineCustom::Enum::Hand_Cat_SkeletonData::Click_1), false, 1);
    }
    return !Held();
}

void SubScanningHintComponent::Place(float t) {
    const engine::Vec3 from = PositionOf(_animationInfo.StartTransform);
    const engine::Vec3 to = PositionOf(_animationInfo.EndTransform);
    const float e = std::clamp(_animationInfo.AnimationCurve.Evaluate(t), 0.0f, 1.0f);
    // Halfway along the curve's output, a slide from x = -6.5 to x = 1.5 puts the paw at -2.5. The
    // tool copy's offset grows with plain t instead, starting from nothing.
    const engine::Vec3 paw = from + (to - from) * e;
    SetPosition(_animationInfo.FingerTransform, paw);
    SetPosition(_animationInfo.PaintToolCopyTransform, paw + _animationInfo.ToolOffset * t);
}

// Backs up the DragStart subscription by polling. On true the hint is already stopped and hidden,
// and the caller must end the routine at once; a missing scanner counts as not held.
bool SubScanningHintComponent::Held() {
    game::SubScanningDraggableComponent* scanner = Scanner();
    if (!scanner || !scanner->OnDrag) return false;
    StopAnimation();
    return true;
}

void SubScanningHintComponent::ShowBody(bool shown) {
    if (engine::GameObject* body = _animationInfo.Body.Get()) body->SetActive(shown);
}

}  // namespace Core::System::ModuleTools::ScanningModule
