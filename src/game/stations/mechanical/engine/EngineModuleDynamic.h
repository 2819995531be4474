#pragma once

#include "game/stations/mechanical/engine/EngineStationModule.h"

namespace game {

// The engine station the station-choice hub adds for a car with a broken engine: the four working steps, each
// with its idle-tutorial stage, then the loading screen on the lift, the engine marked repaired and the station
// removed.
class EngineModuleDynamic : public EngineStationModule {
public:
    EngineModuleDynamic() : EngineStationModule(EngineStationForm::OnDemand) {}

    void Complete() override { RemoveStation(*this); }
};

}  // namespace game
