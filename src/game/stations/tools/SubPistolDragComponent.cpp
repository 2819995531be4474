/*
 * Guards a drag with IsDraggable and the _uiCheck latch and reports it through events.
 * OnPointerDown sets the latch or accepts the press, OnPointerDrag moves the handle, and
 * OnPointerUp ends the drag and drops the latch for the next press.
 */
#include "game/stations/tools/SubPistolDragComponent.h"

#include "engine/Core/Transform.h"
#include "engine/Input/Input.h"
#include "engine/Input/Ui.h"

namespace game {

void SubPistolDragComponent::Awake() {
    Clear();
}

void SubPistolDragComponent::OnEnable() {
    // A latch left from before the part was disabled would refuse drags until a release.
    _uiCheck = false;
}

void SubPistolDragComponent::Clear() {
    GetTransform().SetLocalPosition(_position);
    SetCollider(false);
    StopFlyBack();
}

bool SubPistolDragComponent::TouchBeganOverUi() {
    // Looks at the touches new in this frame rather than at the event's own pointer; with no new
    // touch the answer is false.
    for (const engine::Touch& touch : engine::Input::TouchesBeganThisFrame()) {
        if (!engine::Ui::RaycastAll(touch.Position).empty()) return true;
    }
    return false;
}

void SubPistolDragComponent::OnPointerDown(const engine::PointerEvent& event) {
    if (TouchBeganOverUi()) _uiCheck = true;
    if (!IsDraggable || _uiCheck) return;
    StopFlyBack();
    // Called on the base by name, because this class's own override could also raise OnDragMove.
    // Moving first lets OnDragDown listeners find the handle already under the finger.
    BaseDraggableComponent::OnPointerDrag(event);
    OnDragDown.Invoke();
    _drag = true;
}

void SubPistolDragComponent::OnPointerDrag(const engine::PointerEvent& event) {
    if (!IsDraggable || _uiCheck) return;
    BaseDraggableComponent::OnPointerDrag(event);
    if (event.Moved) OnDragMove.Invoke();
}

void SubPistolDragComponent::OnPointerUp(const engine::PointerEvent& /*event*/) {
    if (IsDraggable && !_uiCheck) {
        OnDragUp.Invoke();
        ErrorPosition({});
        _drag = false;
    }
    _uiCheck = false;
}

void SubPistolDragComponent::CompletePosition(std::function<void()> /*onComplete*/) {
    OnComplete.Invoke();
}

void SubPistolDragComponent::ErrorPosition(std::function<void()> /*onComplete*/) {
    FlyBack(*this, _startPosTime);
}

bool SubPistolDragComponent::GetItemPosition() {
    return AwayFromStart(GetTransform());
}

}  // namespace game
