#pragma once

#include "game/stations/bodywork/derust/DerustStation.h"

namespace game {

// The derust station the station-choice hub makes for one run, without microbes: at its end it stops the car's
// drive-out and its wheels, so that they cannot fight the hub's lift, removes itself from the module system
// (without ClearModule) and raises OnComplete. The faded layer and the stains stay on the car.
class DerustModuleDynamic : public DerustStation {
public:
    DerustModuleDynamic() : DerustStation(StationForm::OnDemand, false) {}

    void Complete() override {
        if (DerustMoveComponent* drive = _derustMoveComponent.Get()) drive->StopDrive();
        RemoveStation(*this);
    }
};

}  // namespace game
