/*
 * Turns pointer events into tool movement through _offset, the gap between finger and tool, which
 * a press sets and the drags shrink towards the attach point.
 */
#include "game/stations/bodywork/kit/RevealToolPart.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Input/PointerEvent.h"

namespace game {

void RevealToolPart::Awake() {
    _camera = engine::Camera::Main();
}

void RevealToolPart::Clear() {
    _counter = 0;
    ShowWorking(false);
}

engine::Vec3 RevealToolPart::PointerWorld(const engine::PointerEvent& event) const {
    engine::Camera* camera = _camera.Get();
    if (!camera) camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint(event.Position.x, event.Position.y, 0) : engine::Vec3{};
}

void RevealToolPart::OnPointerDown(const engine::PointerEvent& event) {
    if (IsUsed) return;
    // Listeners run before OnDrag turns true, so a handler that reads it still sees the tool as
    // not held.
    OnDragStart.Invoke();
    OnDrag = true;
    ShowWorking(true);
    // The first drag subtracts Lift() again, so the tool does not jump when grabbed.
    _offset = GetTransform().Position() - PointerWorld(event) + Lift();
    _counter = 0;
}

// The position uses the offset as it stood; the slide then moves the offset for the next event.
void RevealToolPart::OnPointerDrag(const engine::PointerEvent& event) {
    if (IsUsed) return;
    engine::Vec3 at = PointerWorld(event) + _offset - Lift();
    at.z = 0;
    GetTransform().SetPosition(at);
    if (_counter > 1) return;
    // Advances per drag event, so a still finger pauses the slide. At speed 3 and 0.1 s frames it
    // goes 0.3, 0.6, 0.9, 1.2; the last is clamped to 1 and lands exactly on the target.
    _counter += engine::Time::DeltaTime() * _fingerAttachSpeed;
    engine::Transform* attach = _fingerAttachPoint.Get();
    engine::Vec3 target = attach ? -attach->LocalPosition() : engine::Vec3{};
    _offset = engine::Lerp(_offset, target, std::clamp(_counter, 0.0f, 1.0f));
}

void RevealToolPart::OnPointerUp(const engine::PointerEvent& /*event*/) {
    if (IsUsed) return;
    Release();
}

void RevealToolPart::Release() {
    ShowWorking(false);
    OnDragEnd.Invoke();
    OnDrag = false;
}

}  // namespace game
