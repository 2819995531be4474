#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/mechanical/wheel/BoltHoleType.h"

namespace game {

// One bolt hole of the new wheel: a coloured marker over a hole, and the trigger a bolt of the same colour
// enters. The bolt lands on _target and settles on _endTarget once twisted in.
class EBoltHoleComponent : public AbstractEntityComponent {
public:
    // The marker's sorting order in front of a settled bolt, and behind a bolt being twisted in.
    static constexpr int kFrontOrder = 44;
    static constexpr int kBehindOrder = 0;

    // Scene values
    BoltHoleType Type = BoltHoleType::Green;
    engine::WeakRef<engine::Collider2D> _collider;
    // The coloured marker and the hole.
    engine::WeakRef<engine::SpriteRenderer> _sr;
    engine::WeakRef<engine::SpriteRenderer> _srHole;
    engine::WeakRef<engine::Transform> _target;
    engine::WeakRef<engine::Transform> _endTarget;
    // Local rest position.
    engine::Vec3 _startPosition;

    // Gives the hole its colour: the marker shows `sprite` at scale 1 (and gets back the sorting order it had at
    // the first call, remembered then), the hole shows `holeSprite`, the hole is back at _startPosition.
    void SetType(BoltHoleType value, const engine::Sprite* sprite, const engine::Sprite* holeSprite);
    // The marker in front of the bolt (kFrontOrder) or behind it (kBehindOrder), at scale 0.8.
    void SetLayer(bool enable);
    void SetCollider(bool enable);

    // World positions of the landing and settling points (the hole's own position when a point is missing).
    engine::Vec3 Target() const;
    engine::Vec3 EndTarget() const;
    // The marker's and the hole's sprites (the tutorial's ghosts copy them).
    const engine::Sprite* SpriteHole() const;
    const engine::Sprite* SpriteNutBolt() const;

    int RememberedLayer() const { return _layer; }

private:
    int _layer = 0;
};

}  // namespace game
