#pragma once

#include "game/stations/bodywork/derust/DerustStation.h"

namespace game {

// The derust station as a stage of the scene's stage list, with the rust microbes: reused on every visit that
// lists it, it forbids the parental timer to block as it starts, and at its end clears itself (which stops the
// drive-out's wheels; the car rolls on to the exit) and asks for the next stage.
class DerustModule : public DerustStation {
public:
    DerustModule() : DerustStation(StationForm::FixedRoute, true) {}

    void Complete() override {}
};

}  // namespace game
