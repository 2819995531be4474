#pragma once

#include <array>

#include "engine/Core/Event.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/mechanical/engine/GearType.h"

namespace game {

// One slot of the engine's gear set, on the gear's own object with its picture and collider; its axle dot is a
// separate object at the slot, hidden, shown and spun with it.
//
// A slot shows one of its four looks. Broken, it wobbles (gear and dot to 10 degrees and back, endlessly). While
// IsDraggable, the child can drag it: into the engine station's gear chest (a collider carrying
// SubChestOpenComponent) it jumps, shrinking to nothing (1 s eased in-sine as a whole: OnCompleteStart at 0.3 s of
// the sequence's time, about 0.51 s after the release), and hides; released anywhere else it wobbles home (1.5 s
// eased out-expo) and breaks again. A slot waiting for a new gear can pulse its alpha (FadePulsar).
//
// The events are multicast: the broken-gears task and the chest's lid both listen.
class EGearComponent : public AbstractEntityComponent {
public:
    static constexpr float kJumpTime = 1;
    static constexpr float kCompleteStartTime = 0.3f;

    // Scene values
    // Spin direction of RotateGears: true turns the gear and its dot the other way.
    bool Rotate = false;
    engine::WeakRef<engine::SpriteRenderer> _sr;
    engine::WeakRef<engine::CircleCollider2D> _circleCollider;
    engine::WeakRef<engine::Transform> _dotGear;

    // The slot's index in the gear set, set by the set.
    int Index = 0;
    // Pointer input moves the gear only while set.
    bool IsDraggable = false;

    // The pointer went down on the gear: DragStart, then OnDragStart(Index).
    engine::Event<> DragStart;
    engine::Event<int> OnDragStart;
    // A release away from the chest raises OnError, then DragEnd, then OnDragEnd(Index); a release into the chest
    // raises OnCompleteStart 0.3 s into the jump, and at its end OnDragEnd(Index) and OnCompleteEnd.
    engine::Event<> DragEnd;
    engine::Event<int> OnDragEnd;
    engine::Event<> OnCompleteStart;
    engine::Event<> OnCompleteEnd;
    engine::Event<> OnError;

    bool Broken() const { return _broken; }
    // True starts the wobble (its half-period drawn from [0.1, 0.25] s), false stops it: the gear turns back to 0
    // in 0.1 s and the dot at once. Setting true again starts a second wobble over the first.
    void SetBroken(bool broken);
    // The collider is solid (a seated part), not a trigger.
    bool PartGear() const;
    // The collider's own radius.
    float Radius() const;
    engine::Transform* Dot() const { return _dotGear.Get(); }

    // Makes the slot slot `index` with these looks: NewPart(enable), the working look, the collider's radius half
    // the look's width, the picture's sorting order as the resting order, the collider off.
    void SetColliderSize(int index, const std::array<const engine::Sprite*, 4>& sprites, bool enable);
    // A solid collider when true, a trigger when false.
    void NewPart(bool enable);
    void SetCollider(bool enable);
    const engine::Sprite* GetGearSprite(GearType type) const;
    void SetGearSprite(GearType type);
    // True: the first time ever on this slot, alpha 0.7 at once and then 0.3 and back (0.75 s each way, in-sine),
    // endlessly; every later call does nothing, also once the pulse was stopped. False: stops it (alpha back to 1).
    void FadePulsar(bool enable);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    bool OverChest() const { return _complite; }
    int RestingOrder() const { return _layer; }
    bool IsFadePulsing() const { return _clearSequence.IsActive(); }
    bool IsWobbling() const { return _sequenceBroken.IsActive(); }
    // The squash, jump or return under way; for tests.
    const engine::Sequence& BackSequence() const { return _backSequence; }

private:
    static bool IsChest(const engine::Collider2D* other);
    void SetOrder(int order);
    void JumpIntoChest();
    void WobbleHome();

    std::array<const engine::Sprite*, 4> _gearSprite{};
    engine::Sequence _sequenceBroken;
    engine::Sequence _backSequence;
    engine::Sequence _clearSequence;
    engine::Vec3 _target;
    bool _broken = false;
    bool _complite = false;
    int _layer = 0;
};

}  // namespace game
