#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// The car's two windshield wipers and their one sweep at the end of the windshield wash: out to _angle, a swing to
// _mediaAngle and back, and home to rest, each move _timeStep long, then a short pause.
class EWiperAnimationComponent : public AbstractEntityComponent {
public:
    // The pause after the wipers are home, before the sweep calls back.
    static constexpr float kRestPause = 0.5f;

    // Scene values
    // Rotated about their local z axis.
    engine::WeakRef<engine::GameObject> _wiperRight;
    engine::WeakRef<engine::GameObject> _wiperLeft;
    // Played as the sweep starts.
    std::vector<engine::WeakRef<engine::ParticleSystem>> _effects;
    float _timeStep = 0.4f;
    // Degrees.
    float _angle = 40;
    float _mediaAngle = 0;

    // The sweep, then `onComplete`. 4 _timeStep + 0.5 s long (2.1 s with the defaults).
    void WiperAnimation(std::function<void()> onComplete);
    // Stops whichever move runs; both wipers back at rest.
    void Clear();

private:
    // Both wipers to `angle` in _timeStep, eased in and out, as a new _sequence.
    engine::Sequence Turn(float angle);
    void Swing(std::function<void()> onComplete);
    void Home(std::function<void()> onComplete);

    engine::Sequence _sequence;
};

}  // namespace game
