#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Sprite.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// The car's old wheel, which the child throws into the wheel station's scrap chest. It sits on the wheel's own
// object, with its collider; the car reaches it through EDiscardWheelComponent.
//
// Held, it swells to _size and follows the finger. Released over the chest (a collider carrying the chest's lid,
// SubRemoveChestOpenComponent), it jumps into the chest while shrinking to nothing: 1 s eased out-sine as a whole,
// so OnCompleteStart, at 0.3 s of the sequence's own time, comes about 0.19 s after the release; at the end it is
// hidden, which resets it. Released anywhere else it wobbles (-15, +15, 0 degrees) and goes home (1.5 s eased
// out-expo) and raises OnDragUp there. Disabling its object resets it (Clear).
class EDiscardWhellDragModel : public AbstractEntityComponent {
public:
    static constexpr float kJumpTime = 1;
    static constexpr float kCompleteStartTime = 0.3f;

    // Scene values
    // The looks the tutorial's ghost wheel copies.
    std::vector<const engine::Sprite*> TutorSprite;
    engine::WeakRef<engine::Collider2D> _collider;
    // Local rest position.
    engine::Vec3 _startPosition;
    // The uniform scale while held.
    float _size = 1;

    engine::Event<> OnDragDown;
    // Released away from the chest: back at its place (OnDragUp), and at the release itself (OnDragUpStart).
    engine::Event<> OnDragUp;
    engine::Event<> OnDragUpStart;
    // Released over the chest: 0.3 s into the jump (OnCompleteStart), and at its end, just before it hides.
    engine::Event<> OnCompleteStart;
    engine::Event<> OnComplete;
    // Declared for the station's scenes; nothing raises it.
    engine::Event<> OnClosed;
    // Raised by the idle tutorial when its hint for this wheel starts and ends.
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;

    // From the press until the wheel is home again or gone into the chest.
    bool Drag = false;

    void SetCollider(bool enable);
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Not over the chest, the running sequence killed, at _startPosition with scale 1.
    void Clear();
    void OnDisable() override { Clear(); }

    bool OverChest() const { return _complite; }
    engine::Vec3 Target() const { return _target; }
    // The pick-up, return or jump under way; for tests.
    const engine::Sequence& RunningSequence() const { return _sequence; }

private:
    static bool IsChest(const engine::Collider2D* other);
    void JumpIntoChest();
    void WobbleHome();

    bool _complite = false;
    engine::Vec3 _target;
    engine::Sequence _sequence;
};

}  // namespace game
