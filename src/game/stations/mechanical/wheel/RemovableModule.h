#pragma once

#include "game/stations/mechanical/wheel/WheelStationModule.h"

namespace game {

// The wheel-replacement station as a stage of the visit's stage list: the five steps on the car where it stands,
// without lift or tutorial; it hands over to the next stage when done. It forbids the parental timer to block when
// it starts, as the visit's own stages do: a block would hide it in the middle of a move and hang it.
class RemovableModule : public WheelStationModule {
public:
    RemovableModule() : WheelStationModule(WheelStationForm::FixedRoute) {}

    void Complete() override {}

protected:
    void Prepare() override;
    void BuildSteps() override;
};

}  // namespace game
