#pragma once

#include "game/stations/mechanical/engine/EngineStationModule.h"

namespace game {

// A second fixed-route engine station under the wheel-inflation name: its steps and its end are EngineModule's, so
// a stage list naming it runs the engine repair. No stage list or station configuration of the game names it.
class InflatingWheelModule : public EngineStationModule {
public:
    InflatingWheelModule() : EngineStationModule(EngineStationForm::FixedRoute) {}

    void Complete() override { RemoveStation(*this); }
};

}  // namespace game
