#pragma once

#include "game/stations/mechanical/engine/EngineStationModule.h"

namespace game {

// The engine station as a stage of a stage list: the four working steps on the car where it stands, without
// tutorial, lift or repaired look; then the next stage. Its Complete (the on-demand hand-back for its own class)
// is never called in play.
class EngineModule : public EngineStationModule {
public:
    EngineModule() : EngineStationModule(EngineStationForm::FixedRoute) {}

    void Complete() override { RemoveStation(*this); }
};

}  // namespace game
