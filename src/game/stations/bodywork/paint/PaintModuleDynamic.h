#pragma once

#include "game/stations/bodywork/paint/PaintStation.h"

namespace game {

// The paint station the station-choice hub makes for one run when the child picks the paint icon: at its end it
// removes itself from the module system (without ClearModule) and raises OnComplete, leaving the faded layer and
// the points on the car.
class PaintModuleDynamic : public PaintStation {
public:
    PaintModuleDynamic() : PaintStation(StationForm::OnDemand) {}

    void Complete() override { RemoveStation(*this); }
};

}  // namespace game
