#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"

namespace game {

// The draggable handle of a pistol-type tool (foam pistol, air gun, the water pistol's aiming point). It turns
// the child's touches into events that the tool's other parts attach to by identity; every event is raised with
// no handler, once or many times, without harm. Input acts on the handle only while IsDraggable is set.
//
// A press is refused while another touch that began in the same frame lies over a UI control; a refused press is
// ignored up to and including its release. An accepted press moves the handle under the finger (the z = 0 plane),
// which it then follows; its release flies the handle back to StartPos, after which the collider is on again and
// OnComplete is raised.
class SubPistolDragComponent : public BaseDraggableComponent {
public:
    // Scene values
    engine::WeakRef<engine::Collider2D> _col;
    // The local rest position that Clear puts the handle at.
    engine::Vec3 _position;
    float _startPosTime = 0.3f;
    // World: where a release flies the handle back to. The foam pistol and the air gun set it on arrival.
    engine::Vec3 StartPos;
    bool IsDraggable = false;

    // The handle is at its working position: the tool has arrived, or a flight back has ended.
    engine::Event<> OnComplete;
    engine::Event<> OnDragDown;
    engine::Event<> OnDragUp;
    // The held handle moved under the finger; a finger held still raises nothing.
    engine::Event<> OnDragMove;
    // Raised by an idle tutorial: its hint for this tool starts, or ends while the tool is not held.
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;

    // From an accepted press until its release; a release while the handle is locked leaves it set.
    bool Drag() const { return _drag; }

    // Back to the local rest position, collider off, flight back stopped.
    void Clear() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    // Raises OnComplete; the argument is not used.
    void CompletePosition(std::function<void()> onComplete) override;
    // The flight back to StartPos; the argument is not used.
    void ErrorPosition(std::function<void()> onComplete) override;
    // 2 units or more away from StartPos.
    bool GetItemPosition() override;
    void SetCollider(bool enable);

    void Awake() override;
    void OnEnable() override;

private:
    static bool TouchBeganOverUi();

    engine::Sequence _sequence;
    bool _uiCheck = false;
    bool _drag = false;
};

}  // namespace game
