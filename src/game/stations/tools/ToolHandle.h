#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Tween/Sequence.h"

namespace game {

// What the two tool handles share (the pistol handle, SubPistolDragComponent, and the brush handle,
// SubBrushDragComponent): the touch collider, the working position a release flies back to, the lock, the
// events the tool's parts attach to by identity, and the tutorial's two events. An idle tutorial drives either
// handle through this: it raises OnTutor and OffTutor and reads Drag. Every event may be raised with no handler,
// once or many times, without harm.
class ToolHandle {
public:
    virtual ~ToolHandle() = default;

    // Scene values
    engine::WeakRef<engine::Collider2D> _col;
    // World: where a release flies the handle back to.
    engine::Vec3 StartPos;
    // Pointer input acts on the handle only while set; the tool parts switch it.
    bool IsDraggable = false;

    // The handle is at its working position again: a flight back has ended (the pistol tools also raise it on
    // arrival).
    engine::Event<> OnComplete;
    engine::Event<> OnDragDown;
    engine::Event<> OnDragUp;
    // Raised by an idle tutorial: its hint for this tool starts, or ends while the tool is not held.
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;

    // From an accepted press until its release; a release while the handle is locked leaves it set.
    bool Drag() const { return _drag; }
    void SetCollider(bool enable);

protected:
    // 2 units or more from StartPos.
    bool AwayFromStart(const engine::Transform& handle) const;
    // Flies the handle to StartPos over `duration` (the tween's own ease); then the collider is on and OnComplete
    // is raised. A flight under way is replaced.
    void FlyBack(engine::Component& owner, float duration);
    void StopFlyBack() { _sequence.Kill(); }

    bool _uiCheck = false;
    bool _drag = false;

private:
    engine::Sequence _sequence;
};

}  // namespace game
