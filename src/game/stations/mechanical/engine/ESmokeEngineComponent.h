#pragma once

#include <array>
#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// One dust puff over the car's engine picture. The air-gun step brings it in (Init, then Move to its home), it then
// drifts back and forth; the first contact with a spray collider (any BubblePistolCollider) blows it away, which it
// reports once, and hides it. Its moves are in world space; Init's start is near its parent's origin. Disabling
// its object puts it back home once it has one.
class ESmokeEngineComponent : public AbstractEntityComponent {
public:
    // _startPos until the first Move gives the puff a home.
    static constexpr engine::Vec3 kNoHome{1000, 1000, 1000};

    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _sr;
    // Reach of the drift and factor of the blow-away move.
    float _amplitude = 0.15f;
    float _distance = 1.5f;
    // The moving transform, which carries the puff's collider.
    engine::WeakRef<engine::Transform> _trans;
    // Lowest and highest sorting order, both included.
    std::array<int, 2> _layer{14, 18};

    // A sorting order in _layer, the picture, alpha 0.8, scale 0, and a start (x, y) uniform in [-0.9, 0.9] in
    // its parent's space (its own z kept). onComplete is raised once, when the puff is blown.
    void Init(std::function<void()> onComplete, const engine::Sprite* sprite);
    // Home := target (world); the puff flies there and grows to a uniform size in [0.7, 1] over a time in
    // [0.5, 1.5] s, both out-back, then drifts.
    void Move(engine::Vec3 target);
    // Back and forth along one of the four axis directions, _amplitude far, 5 s each way, linear, endlessly.
    void IddleMove();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnDisable() override;

    engine::Vec3 Home() const { return _startPos; }
    bool Blown() const { return _isPlaying; }
    const engine::Sequence& RunningSequence() const { return _sequence; }

private:
    void BlowAway(engine::Vec3 from);

    std::function<void()> _onComplete;
    engine::Sequence _sequence;
    engine::Vec3 _startPos = kNoHome;
    bool _isPlaying = false;
};

}  // namespace game
