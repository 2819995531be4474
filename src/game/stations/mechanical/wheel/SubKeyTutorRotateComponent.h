#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Routine/Routine.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The wheel tutorial's ghost wrench: it takes the real wrench's place and turns once to 360 degrees under the cat's
// paw, pauses and turns again until stopped. The turn and the pause between turns are both its running routine,
// so EndRotate and Clear stop either. IsUsed off: it does nothing at all.
class SubKeyTutorRotateComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::Transform> _hintTrans;
    engine::WeakRef<engine::Transform> _targetHint;
    engine::WeakRef<engine::Transform> _key;
    float _duraction = 1.5f;
    float _timeAfter = 1;

    // The ghost wrench on `trans` (position and rotation), the paw on it, onBegin; after `delay` one turn with the
    // paw riding on it; onComplete; after _timeAfter the same again.
    void SetRotateKey(engine::Transform* trans, float delay, std::function<void()> onBegin,
                      std::function<void()> onComplete);
    void EndRotate();
    void Clear() override;

    bool Running() const { return static_cast<bool>(_coroutine) || _sequence.IsActive(); }

private:
    void Turn(engine::WeakRef<engine::Transform> trans, std::function<void()> onBegin,
              std::function<void()> onComplete);

    engine::Sequence _sequence;
    engine::RoutineHandle _coroutine;
};

}  // namespace game
