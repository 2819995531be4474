#pragma once

#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Input/PointerEvent.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Routine/Routine.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/mechanical/wheel/BoltHoleType.h"

namespace game {

class EBoltHoleComponent;
class ETargetWheelComponent;

// The car's new wheel with its four bolt holes, which the child drags from the conveyor onto the outline on the
// hub. Held, it follows the finger at the world z of _targetTrans. Over the outline, a check every 0.1 s (the
// first 0.1 s after entering) tests whether the outline's centre is within its radius, in three dimensions;
// released while within, the wheel jumps onto the hub and settles with a squash (OnCorrectPosition, then OnEnd at
// the landing, then OnComplete), otherwise it wobbles and flies back to where it was first picked up (OnEnd and
// OnError at once, OnDragUp when home). Disabling its object resets it (Clear).
class ENewWheelDragComponent : public AbstractEntityComponent {
public:
    static constexpr float kCheckPeriod = 0.1f;

    // Scene values
    // The look of the tutorial's ghost wheel.
    const engine::Sprite* TutorSprite = nullptr;
    std::vector<engine::WeakRef<EBoltHoleComponent>> _bolts;
    // Per BoltHoleType: the coloured marker and the hole.
    std::vector<const engine::Sprite*> _boltsSprite;
    std::vector<const engine::Sprite*> _holeSprite;
    engine::WeakRef<engine::Collider2D> _collider;
    engine::WeakRef<engine::SpriteRenderer> _renderer;
    engine::WeakRef<engine::Transform> _targetTrans;

    engine::Event<> OnDragDown;
    engine::Event<> OnDragUp;
    engine::Event<> OnEnd;
    engine::Event<> OnComplete;
    engine::Event<> OnError;
    engine::Event<> OnCorrectPosition;
    engine::Event<> OnTutor;
    engine::Event<> OffTutor;

    // From the press until a missed wheel is released or a hit wheel has settled.
    bool Drag = false;

    const engine::Sprite* RenderSprite() const;
    void SetCollider(bool enable);
    // Hole i of _bolts gets colour list[i] with its sprites.
    void SetBoltType(const std::vector<int>& list);
    // The four holes in _bolts order. Valid within the current call.
    std::vector<EBoltHoleComponent*> GetBolt() const;
    // Every hole's trigger on.
    void BoltCollider();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    // Not within the radius, the sequence and the check stopped, scale 1, the start pose forgotten.
    void Clear();
    void OnDisable() override { Clear(); }

    bool WithinRadius() const { return _complite; }
    engine::Vec3 StartPosition() const { return _startPos; }
    const engine::Sequence& RunningSequence() const { return _sequence; }

private:
    engine::Routine RadiusSearch();
    void Land();
    void FlyBack();

    bool _complite = false;
    bool _first = false;
    engine::Vec3 _target;
    engine::Vec3 _startPos;
    engine::Vec3 _startSize{1, 1, 1};
    engine::Sequence _sequence;
    engine::RoutineHandle _coroutine;
    engine::WeakRef<ETargetWheelComponent> _targetWheel;
};

}  // namespace game
