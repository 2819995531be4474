#pragma once

#include "game/stations/tools/BasePistolToolComponent.h"

namespace game {

// The foam pistol: soap loop while it sprays, back to the hose start in twice its arrival time.
class SubBubblePistolComponent : public BasePistolToolComponent {
protected:
    AudioKey SprayLoop() const override { return AudioKey::soap_Wash; }
    float ReturnFactor() const override { return 2; }
};

}  // namespace game
