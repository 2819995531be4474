/*
 * Turns pointer events into drag state and into OnDragDown and OnDragUp, which the effect, pulse
 * and spin parts listen to. A press over UI latches _uiCheck, drag events pass on to the base
 * follow, and a release starts the flight back and drops the latch.
 */
#include "game/stations/tools/SubBrushDragComponent.h"

#include "engine/Core/Transform.h"
#include "engine/Input/Ui.h"

namespace game {

void SubBrushDragComponent::Awake() {
    Clear();
}

void SubBrushDragComponent::OnEnable() {
    _uiCheck = false;
}

void SubBrushDragComponent::Clear() {
    KillFollow();
    StopFlyBack();
    GetTransform().SetLocalPosition({17, 0, 1});
    SetCollider(false);
}

void SubBrushDragComponent::OnPointerDown(const engine::PointerEvent& event) {
    // The latch is set on a locked brush too, so unlocking it mid-press does not turn that press
    // into a follow.
    if (engine::Ui::IsPointerOverUi(event.PointerId)) _uiCheck = true;
    if (!IsDraggable || _uiCheck) return;
    StopFlyBack();
    OnDragDown.Invoke();
    _drag = true;
}

void SubBrushDragComponent::OnPointerDrag(const engine::PointerEvent& event) {
    // A lock that comes mid-drag is cleaned up here, because OnPointerUp skips its drag block for
    // a locked brush.
    if (!IsDraggable) {
        KillFollow();
        StopFlyBack();
        _drag = false;
        return;
    }
    if (!_uiCheck) SubBrushDraggableComponent::OnPointerDrag(event);
}

void SubBrushDragComponent::OnPointerUp(const engine::PointerEvent& /*event*/) {
    if (IsDraggable) {
        // The slide ends first so that it and the flight back do not both drive x.
        KillFollow();
        ErrorPosition({});
        OnDragUp.Invoke();
        _drag = false;
    }
    _uiCheck = false;
}

bool SubBrushDragComponent::GetItemPosition() {
    return AwayFromStart(GetTransform());
}

void SubBrushDragComponent::CompletePosition(std::function<void()> /*onComplete*/) {
    OnComplete.Invoke();
}

void SubBrushDragComponent::ErrorPosition(std::function<void()> /*onComplete*/) {
    FlyBack(*this, _timeRestartPosition);
}

}  // namespace game
