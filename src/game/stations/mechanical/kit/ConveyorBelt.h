#pragma once

#include <functional>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// A conveyor's belt, which runs once while the conveyor delivers: one local move of the tween library's default
// ease from _startPos to _endPos. The wheel's and the engine's belts (SubWheelConveyorAnimationComponent,
// SubEngineConveyorAnimationComponent) are alike. IsUsed off: the belt only goes to its start and never reports.
class ConveyorBelt : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::Transform> _trans;
    engine::Vec3 _startPos;
    engine::Vec3 _endPos;
    // Seconds of the run.
    float _speed = 1;

    // Puts the belt at _startPos; on, it then runs to _endPos and onComplete (when given) follows. A run still
    // under way is not stopped.
    void SetAnimation(std::function<void()> onComplete);
    // On: the run is killed and the belt goes back to _startPos. Off: nothing.
    void Clear() override;

    // The run started last; for tests.
    const engine::Sequence& RunningSequence() const { return _sequence; }

private:
    engine::Sequence _sequence;
};

}  // namespace game
