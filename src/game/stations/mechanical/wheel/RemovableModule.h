#pragma once

#include "game/stations/mechanical/wheel/WheelStationModule.h"

namespace game {

// The wheel-replacement station as a stage of the visit's stage list: the five steps on the car, without lift or
// tutorial; it hands over to the next stage when done. The jack lifts the car to heights measured from the origin,
// so the station first puts the car there (behind the between-stages door, where the child does not see it). It forbids the parental timer to block when
// it starts, as the visit's own stages do: a block would hide it in the middle of a move and hang it.
class RemovableModule : public WheelStationModule {
public:
    RemovableModule() : WheelStationModule(WheelStationForm::FixedRoute) {}

    void Complete() override {}

    // Scene values
    engine::Vec3 CarAt{0, 0, 0};

protected:
    void Prepare() override;
    void BuildSteps() override;
};

}  // namespace game
