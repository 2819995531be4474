#pragma once

#include <functional>

#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The new-gears task's final spin: the car's Gear finish effect plays and the whole gear set turns to ±_angle over
// _timeRotate, after which onComplete runs. IsUsed off: no effect and no turn; onComplete after _timeDontRotate.
class SubGearRotateFinalComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    // Degrees, beyond 360 for more than one turn.
    float _angle = 720;
    float _timeRotate = 2;
    float _timeDontRotate = 0.5f;

    void GearRotate(std::function<void()> onComplete);
    // The spin's sequence is killed, so a cleared task never calls back.
    void Clear() override { _sequence.Kill(); }

    const engine::Sequence& RunningSequence() const { return _sequence; }

private:
    engine::Sequence _sequence;
};

}  // namespace game
