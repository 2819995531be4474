#pragma once

#include "game/stations/cleaning/MicrobeLogicBase.h"

namespace game {

// The windshield wash's microbes (the car's WindShield slots); replacements start under foam, grown larger.
class SubWindMicrobeLogicComponent : public MicrobeLogicBase {
protected:
    MicrobeType Kind() const override { return MicrobeType::WindShield; }
    bool ReplacementUnderFoam() const override { return true; }
};

}  // namespace game
