#pragma once

#include <functional>

#include "game/stations/mechanical/kit/ConveyorSlide.h"

namespace game {

// The engine station's conveyors (SubConveyorMoveComponent for the gears, SubOilConveyorMoveComponent for the
// bottles), which are alike: a slide in with a callback and a slide out without one.
class EngineConveyorSlide : public ConveyorSlide {
public:
    // Shows the conveyor and slides it in over kSlideTime; off, it is put at the working point and onComplete runs
    // inside the call.
    void SetMove(std::function<void()> onComplete) { SlideIn(std::move(onComplete), kSlideTime); }
    // On: the slide out, after which the conveyor is hidden. Off: nothing.
    void EndMove() { SlideOut({}); }
};

}  // namespace game
