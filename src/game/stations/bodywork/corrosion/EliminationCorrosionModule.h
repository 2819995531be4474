#pragma once

#include "game/stations/bodywork/corrosion/CorrosionStation.h"

namespace game {

// The corrosion-elimination station as a stage of the scene's stage list: reused on every visit that lists it, it
// forbids the parental timer to block as it starts, and at its end clears itself once and asks for the next stage.
class EliminationCorrosionModule : public CorrosionStation {
public:
    EliminationCorrosionModule() : CorrosionStation(StationForm::FixedRoute) {}

    void Complete() override {}
};

}  // namespace game
