#pragma once

#include "game/stations/bodywork/paint/PaintStation.h"

namespace game {

// The paint station as a stage of the scene's stage list: reused on every visit that lists it, it forbids the
// parental timer to block as it starts, and at its end clears itself and asks for the next stage.
class PaintModule : public PaintStation {
public:
    PaintModule() : PaintStation(StationForm::FixedRoute) {}

    void Complete() override {}
};

}  // namespace game
