/*
 * Turns presses and drags into scanner movement, and movement into finds. The collider decides
 * whether a press reaches the scanner, _isDrag whether drag events move it, and Active whether a
 * target may be found. A find switches all of these off before the scanner flies onto the target;
 * PlayDrag gives back the collider and dragging, but Active has to be set from outside, before
 * PlayDrag if the idle event is wanted.
 */
#include "game/visit/Scanning/SubScanningDraggableComponent.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"

namespace game {

namespace {

constexpr float kMinX = -11, kMaxX = 11, kMinY = -5, kMaxY = 5;
// 0.1 x the distance at most 1.01: a reach of 10.1 units.
constexpr float kReachScale = 0.1f;
constexpr float kReach = 1.01f;
constexpr float kFoundDepth = 20;
constexpr float kOntoTargetSeconds = 0.5f;
constexpr float kReturnSeconds = 1;
constexpr float kLeavePause = 0.5f;
constexpr float kLeaveSeconds = 1;

}  // namespace

void SubScanningDraggableComponent::Awake() {
    _camera = engine::Camera::Main();
}

void SubScanningDraggableComponent::FixedUpdate() {
    // Catches a scanner that stands outside the bay while no drag events arrive. Active must be
    // off while it is parked or leaving: a resting place at x = -14 lies beyond kMinX, and this
    // step would fly it back to the start.
    if (Active && !CheckDrag()) SendBack();
}

void SubScanningDraggableComponent::Clear() {
    // The flights are cut before the scanner is placed, or they would carry it away from its
    // parking position.
    _returnFlight.Kill();
    _flight.Kill();
    OnDrag = false;
    _itemModel.clear();
    GetGameObject().SetActive(false);
    GetTransform().SetPosition(_endPos);
    SetColliderEnabled(true);
    _isDrag = true;
    // This drops the hint's subscription as well, so the hint has to subscribe again through its
    // Initialize.
    DragStart.Clear();
    DragEnd.Clear();
    OnComplete = nullptr;
}

void SubScanningDraggableComponent::OnPointerDown(const engine::PointerEvent& event) {
    _lastPointer = event.Position;
    DragStart.Invoke();
    _isDrag = true;
    // Keeping the gap between scanner and finger stops the scanner from jumping to the finger on
    // the press.
    _offset = GetTransform().Position() - PointerWorld(event.Position);
    _counter = 0;
    OnDrag = true;
}

void SubScanningDraggableComponent::OnPointerDrag(const engine::PointerEvent& event) {
    _lastPointer = event.Position;
    // After a send-back or a find, the rest of the same drag is ignored.
    if (!_isDrag) return;
    if (!CheckDrag()) {
        SendBack();
        return;
    }
    Follow(PointerWorld(event.Position));
    FindTarget();
}

void SubScanningDraggableComponent::OnPointerUp(const engine::PointerEvent& event) {
    _lastPointer = event.Position;
    _isDrag = true;
    OnDrag = false;
    // Released during the flight back, the scanner has its collider off and this raises nothing;
    // the end of the flight asks again.
    TryStartPulsatorHint();
}

// Each new offset takes effect at the next drag event: at the default speed the attach point is under the finger
// after about 2 s of dragging.
void SubScanningDraggableComponent::Follow(engine::Vec3 pointer) {
    GetTransform().SetPosition({pointer.x + _offset.x, pointer.y + _offset.y, 0});
    // The step that takes the counter past 1 is clamped to a full blend, so the offset has already
    // reached its goal here.
    if (_counter > 1) return;
    _counter += engine::Time::DeltaTime() * _fingerAttachSpeed;
    engine::Vec3 attach = _fingerAttachPoint ? _fingerAttachPoint->LocalPosition() : engine::Vec3{};
    // The goal is minus the attach point's local position: with the point at (0, -1) the scanner
    // ends one unit above the finger. Each step covers a growing share of what is left: at speed
    // 0.5 and 0.02 s frames, 1%, then 2%, then 3%.
    _offset = _offset + (-attach - _offset) * std::clamp(_counter, 0.0f, 1.0f);
}

void SubScanningDraggableComponent::FindTarget() {
    if (!Active) return;
    engine::Vec3 at = GetTransform().Position();
    for (ScanningDragModel& target : _itemModel) {
        engine::GameObject* object = target.TargetObject.Get();
        if (!object || target.IsDetected) continue;
        // List order decides, not nearness. A distance of 10 gives 1.0 and is in reach; 11 gives
        // 1.1 and is not.
        if (kReachScale * (object->GetTransform().Position() - at).Length() > kReach) continue;
        // Switched off before the flight, so no second find can start and FixedUpdate leaves the
        // scanner alone on its way.
        Active = false;
        _targetId = target.Id;
        StopDrag();
        target.IsDetected = true;
        int id = target.Id;
        CompletePosition(*object, [this, id] {
            // A copy is called because the handler may clear or replace OnComplete while it runs.
            if (std::function<void(int)> found = OnComplete) found(id);
        });
        return;
    }
}

void SubScanningDraggableComponent::SendBack() {
    SetColliderEnabled(false);
    _isDrag = false;
    // FixedUpdate comes here at each step outside the bay; restarting the flight each time would
    // keep it from arriving on time.
    if (!_returnFlight.IsActive()) ReturnStartPos();
}

void SubScanningDraggableComponent::SetDragModel(const ETargetScanningModel& dragModel) {
    _itemModel.push_back({dragModel.Id, dragModel.TargetPart, false});
}

void SubScanningDraggableComponent::CompletePosition(engine::GameObject& targetObject,
                                                     std::function<void()> onComplete) {
    engine::Transform& target = targetObject.GetTransform();
    engine::Vec3 onTarget = target.Position();
    onTarget.z = kFoundDepth;
    target.SetPosition(onTarget);
    _flight =
        engine::Tween::Move(*this, GetTransform(), onTarget, kOntoTargetSeconds).OnComplete(std::move(onComplete));
}

void SubScanningDraggableComponent::ReturnStartPos() {
    _returnFlight = engine::Tween::Move(*this, GetTransform(), _startPos, kReturnSeconds).OnComplete([this] {
        // The collider must be on before the idle check, which otherwise stays silent. If the
        // finger is still down, OnDrag holds the event back until the release.
        SetColliderEnabled(true);
        TryStartPulsatorHint();
    });
}

void SubScanningDraggableComponent::ReturnEndPos(std::function<void()> onComplete) {
    _isDrag = false;
    SetColliderEnabled(false);
    _flight = engine::Sequence::Create(*this)
                  .AppendInterval(kLeavePause)
                  .Append(engine::Tween::Move(*this, GetTransform(), _endPos, kLeaveSeconds))
                  .OnComplete(std::move(onComplete));
}

void SubScanningDraggableComponent::PlayDrag() {
    SetColliderEnabled(true);
    _isDrag = true;
    // The scanner may have flown away from a finger that is still down; a fresh offset lets the
    // drag go on without a jump.
    _offset = GetTransform().Position() - CurrentPointer();
    _counter = 0;
    TryStartPulsatorHint();
}

void SubScanningDraggableComponent::StopDrag() {
    SetColliderEnabled(false);
    _isDrag = false;
}

void SubScanningDraggableComponent::TryStartPulsatorHint() {
    engine::Collider2D* collider = _dragCollider.Get();
    if (OnDrag || !Active || !collider || !collider->Enabled()) return;
    OnIdle.Invoke();
}

bool SubScanningDraggableComponent::CheckDrag() const {
    engine::Vec3 at = GetTransform().Position();
    return at.x >= kMinX && at.x <= kMaxX && at.y >= kMinY && at.y <= kMaxY;
}

engine::Vec3 SubScanningDraggableComponent::PointerWorld(engine::Vec2 screen) const {
    engine::Camera* camera = _camera ? _camera.Get() : engine::Camera::Main();
    // With no camera, screen coordinates are used as world coordinates.
    return camera ? camera->ScreenToWorldPoint(screen.x, screen.y, 0) : engine::Vec3{screen.x, screen.y, 0};
}

engine::Vec3 SubScanningDraggableComponent::CurrentPointer() const {
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    return PointerWorld(touches.empty() ? _lastPointer : touches.front().Position);
}

void SubScanningDraggableComponent::SetColliderEnabled(bool enabled) {
    if (engine::Collider2D* collider = _dragCollider.Get()) collider->SetEnabled(enabled);
}

}  // namespace game
