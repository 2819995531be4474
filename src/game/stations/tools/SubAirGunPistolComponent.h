#pragma once

#include "game/stations/tools/BasePistolToolComponent.h"

namespace game {

// The air gun: air loop while it blows, back to the hose start in one and a half times its arrival time.
class SubAirGunPistolComponent : public BasePistolToolComponent {
protected:
    AudioKey SprayLoop() const override { return AudioKey::Wind_WashRadiator; }
    float ReturnFactor() const override { return 1.5f; }
};

}  // namespace game
