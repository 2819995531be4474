#pragma once

#include <string>

#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace testing_support {

// The engine station's four working steps played by finger through the game driver, on a running engine station
// (either form) and its car, as a child would: each waits for its step's tools or parts to take touches, plays the
// step and waits until the station has moved to the next step. Each returns false, with the reason in `why`, when
// something never happened. The station must outlive the call.
class EngineStationPlay {
public:
    EngineStationPlay(engine::GameDriver& driver, game::AbstractModuleModel& station)
        : _driver(driver), _station(&station) {}

    bool BlowPuffs(std::string& why);
    bool GearsIntoTheChest(std::string& why);
    bool NewGearsOntoTheirSlots(std::string& why);
    // Each bottle onto its own filler; returns once the third has poured (the engine run then starts).
    bool PourTheBottles(std::string& why);
    // The four in a row.
    bool PlayTheSteps(std::string& why);

private:
    bool WaitForStep(int step, double seconds, std::string& why, const char* what);
    bool Drag(engine::Vec3 from, engine::Vec3 to, std::string& why);

    engine::GameDriver& _driver;
    engine::WeakRef<game::AbstractModuleModel> _station;
};

}  // namespace testing_support
