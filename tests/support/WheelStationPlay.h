#pragma once

#include <string>

#include "engine/Driver/GameDriver.h"

namespace testing_support {

// Plays the wheel-replacement station's steps by finger through the game driver, as a child would, on the station
// object at `station` (a path) and the client car at `car`. Each waits for its step to start and take input, plays
// it and returns whether every gesture found its object; none waits for the step's end.
struct WheelStationPlay {
    engine::GameDriver& driver;
    std::string station;
    std::string car;
    // The station's step of the jack: 0 in the fixed-route form, 1 on demand (after the lift).
    int FirstStep = 0;
    // Why the last gesture that failed did.
    mutable std::string Why;

    // The jack dragged under the car and held until it is in place, then three pumps.
    bool Jack() const;
    // One turn round each of the four bolts.
    bool Wrench() const;
    // The old wheel into the chest.
    bool OldWheel() const;
    // The new wheel onto the hub, held there for the radius check.
    bool NewWheel() const;
    // Each bolt onto the hole of its colour.
    bool Bolts() const;

    std::string Window() const { return car + "/RemoveWheelWindow"; }

private:
    // Until the station's cursor is on wheel step `step` (0 the jack to 4 the bolts).
    bool WaitForStep(int step) const;
};

}  // namespace testing_support
