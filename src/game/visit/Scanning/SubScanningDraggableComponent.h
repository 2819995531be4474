#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Entity/ETargetScanningModel.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"
#include "game/visit/Scanning/ScanningDragModel.h"

namespace game {

// The scanner the child drags over the car. While it is held inside the bay (-11 <= x <= 11, -5 <= y <= 5, edges
// inside, tested where it stands before each drag event and at each physics step) it follows the finger on the
// z = 0 plane, and its finger-attach point slides under the finger; the first target not yet found within 10.1
// units (a 3-D distance, z included) is found: the scanner flies onto it and raises OnComplete with its Id. Outside
// the bay it is sent back to its start and stays dead until the next press. One flight back runs at a time.
class SubScanningDraggableComponent : public BaseDraggableComponent {
public:
    using BaseDraggableComponent::CompletePosition;
    using BaseDraggableComponent::SetDragModel;

    // Scene values
    // Not used.
    engine::WeakRef<engine::GameObject> _animateCircule;
    // The scanner's touch collider, on the scanner's own object.
    engine::WeakRef<engine::Collider2D> _dragCollider;
    // Where the scanner flies when the task starts and whenever it is sent back.
    engine::Vec3 _startPos;
    // Where it flies when the task ends, and where it is parked when cleared.
    engine::Vec3 _endPos;
    // The point of the scanner (a child of it) that slides under the finger.
    engine::WeakRef<engine::Transform> _fingerAttachPoint;
    float _fingerAttachSpeed = 0.5f;

    // Raised when the pointer goes down on the scanner.
    engine::Event<> DragStart;
    // Assigned by the task, never raised.
    engine::Event<int> DragEnd;
    // A target was found; the argument is its Id.
    std::function<void(int)> OnComplete;
    // The scanner is waiting for the child.
    engine::Event<> OnIdle;
    // The pointer is down on the scanner.
    bool OnDrag = false;
    // A find is allowed.
    bool Active = false;

    // The targets, in the order they were added. Valid until the next SetDragModel or Clear.
    const std::vector<ScanningDragModel>& ItemModel() const { return _itemModel; }
    virtual std::vector<ScanningDragModel>& GetItemModel() { return _itemModel; }

    void Awake() override;
    void FixedUpdate() override;
    // Parked: hidden at the end position, no targets, collider on, dragging allowed, and DragStart, DragEnd and
    // OnComplete emptied; a flight under way is cut. OnIdle and Active are the task's to reset.
    void Clear() override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    // Adds a target not yet found.
    void SetDragModel(const ETargetScanningModel& dragModel);
    // The target moves to world z 20; the scanner flies onto it in 0.5 s, then onComplete.
    void CompletePosition(engine::GameObject& targetObject, std::function<void()> onComplete);
    // Flies to the start in 1 s; then the collider is on and the idle check runs.
    void ReturnStartPos();
    // Dragging and the collider off; after 0.5 s the scanner flies to the end position in 1 s, then onComplete.
    void ReturnEndPos(std::function<void()> onComplete);
    // Collider on, dragging allowed from where the pointer is now, then the idle check.
    void PlayDrag();
    void StopDrag();
    // Raises OnIdle when the scanner is not held, a find is allowed and its collider is on.
    void TryStartPulsatorHint();
    // Whether the scanner stands inside the bay.
    bool CheckDrag() const;

protected:
    bool GetItemPosition() override { return false; }

private:
    // Collider off, dragging stopped, and the flight back to the start unless one is already under way.
    void SendBack();
    void Follow(engine::Vec3 pointer);
    // The first target not yet found in reach, while a find is allowed; at most one a call.
    void FindTarget();
    engine::Vec3 PointerWorld(engine::Vec2 screen) const;
    // Where the held pointer is (the last one this scanner saw when none is held).
    engine::Vec3 CurrentPointer() const;
    void SetColliderEnabled(bool enabled);

    std::vector<ScanningDragModel> _itemModel;
    // Scanner position minus pointer position.
    engine::Vec3 _offset;
    // Progress of the finger-attach slide, 0 at each grab.
    float _counter = 0;
    bool _isDrag = true;
    int _targetId = 0;
    engine::WeakRef<engine::Camera> _camera;
    engine::Vec2 _lastPointer;
    // The flight back to the start, and the flight onto a target or away; both are cut by Clear.
    engine::TweenHandle _returnFlight;
    engine::TweenHandle _flight;
};

}  // namespace game
