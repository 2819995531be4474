#pragma once

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"

namespace game {

class EGearComponent;

// One new gear on the engine station's conveyor, drawn with its slot's conveyor look. It belongs to the one slot
// whose Index it carries and reacts only to that slot while the slot is still open (a trigger collider): over it
// and within the slot's radius of its centre (3-D), a release seats it; anything else is a wrong drop.
//
// Held, it grows to GearSize (the slot's size) and follows the finger _xOffset to its right. Seated: a small jump
// onto the slot and a squash, 0.8 s eased in-sine as a whole (it lands about 0.53 s after the release), then it
// goes back home and hides itself, and OffDrag and OnComplete(Index) follow. A wrong drop wobbles it home (1.5 s
// eased out-expo). Hiding clears it. The events are multicast: the task and its pulse hint both listen.
class SubGearsDraggableComponent : public BaseDraggableComponent {
public:
    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _sr;
    engine::WeakRef<engine::CircleCollider2D> _circleCollider;
    float _xOffset = 0;

    // The scale that makes the conveyor look as large as the slot's gear; set per run.
    engine::Vec3 GearSize{1, 1, 0};
    // The Index of the slot this gear belongs to; set per run.
    int Index = 0;

    // Pressed; released (or landed); seated.
    engine::Event<int> OnDragDown;
    engine::Event<int> OnDragUp;
    engine::Event<int> OnComplete;
    // Grabbed; let go (at once after a wrong drop, at the end after a seating); the idle tutorial's hint starts
    // and ends; a wrong drop; landed on its slot.
    engine::Event<> OnDrag;
    engine::Event<> OffDrag;
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;
    engine::Event<> OnError;
    engine::Event<> OnCorrect;

    // True while held.
    bool Drag = false;

    const engine::Sprite* SRSprite() const;
    // Index := index, the picture := sprite, the collider's radius half the sprite's width, the collider off.
    void SetColliderSize(int index, const engine::Sprite* sprite);
    void SetCollider(bool enable);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Not over its slot, the start values forgotten, back inside the conveyor's mask, the running sequence killed,
    // at local (0, 0, 10).
    void Clear() override;
    void OnDisable() override { Clear(); }

    bool OverSlot() const { return _complite; }
    engine::Vec3 StartSize() const { return _startSize; }
    // The press, seating or wobble under way; for tests.
    const engine::Sequence& RunningSequence() const { return _sequence; }

private:
    // The open slot of this gear's Index on the other collider's object, or null.
    EGearComponent* OwnSlot(const engine::Collider2D* other) const;
    void TakeStartValues();
    void Seat();
    void WobbleHome();
    void SetOrder(int order);

    bool _complite = false;
    bool _first = false;
    int _layer = 0;
    engine::Vec3 _startPos;
    engine::Vec3 _target;
    engine::Vec3 _startSize{1, 1, 1};
    engine::WeakRef<EGearComponent> _gearComponent;
    engine::Sequence _sequence;
};

}  // namespace game
