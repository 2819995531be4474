#pragma once

#include <functional>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The jack step's roll-in: the jack body rolls from _startPos to _endPos while the second object rolls from the
// car's StartPosJackFrame to its MiddlePosJackFrame (and bounces there) and the car's wheel-station view grows
// from nothing. Off: the body is put at _endPos and neither callback ever comes, so the step stays put.
class SubMoveJackComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::GameObject> _movableObject;
    engine::WeakRef<engine::GameObject> _movableObjectSecond;
    engine::Vec3 _startPos;
    engine::Vec3 _endPos;
    engine::WeakRef<engine::ParticleSystem> _effect;
    float _animationDuration = 0.5f;
    // Not read.
    engine::WeakRef<engine::Transform> _jackParent;

    // Plays "rolling", then rolls in. onDelay comes at once, before the roll, and onComplete after the bounce.
    // However the roll ends, the body then scales back to 1 over 0.1 s.
    void Move(std::function<void()> onComplete, std::function<void()> onDelay);
    // In use: the roll-in stops where it is.
    void EndMove();
    void EnableJack(bool enable);
    // The roll-in stops and the body goes back to _startPos at scale 1.
    void Clear() override;

private:
    void BuildRoll(engine::Transform& body, std::function<void()> onComplete);

    engine::Sequence _moveAnimate;
};

}  // namespace game
