#pragma once

#include <functional>

#include "engine/Routine/Routine.h"
#include "game/stations/mechanical/kit/ConveyorSlide.h"

namespace game {

// The wheel station's conveyor (the new wheel's and the bolts'). Beyond the shared slide it can come in at once
// from the sequence (`fast`) and can be hidden where it stands without a slide.
class SubWheelConveyorMoveComponent : public ConveyorSlide {
public:
    // Seconds before EndMove(false, ...) hides the conveyor.
    static constexpr float kHideDelay = 0.05f;

    // Shows the conveyor and slides it in over kSlideTime (0 s when `fast`); off, it is put at the working point
    // and onComplete runs inside the call.
    void SetMove(std::function<void()> onComplete, bool fast);
    // `enable`: the slide out (on), or nothing at all and no callback (off). Not `enable`: kHideDelay later the
    // conveyor is hidden where it stands and onComplete runs, whether the part is on or off.
    void EndMove(bool enable, std::function<void()> onComplete);
    // The shared reset (on only); a pending hide is dropped either way, so a cleared conveyor never calls back.
    void Clear() override;

private:
    engine::RoutineHandle _hide;
};

}  // namespace game
