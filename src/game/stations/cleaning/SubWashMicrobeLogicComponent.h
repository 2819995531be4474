#pragma once

#include "game/stations/cleaning/MicrobeLogicBase.h"

namespace game {

// The body wash's microbes (the car's Wash slots); replacements start like the first ones.
class SubWashMicrobeLogicComponent : public MicrobeLogicBase {
protected:
    MicrobeType Kind() const override { return MicrobeType::Wash; }
    bool ReplacementUnderFoam() const override { return false; }
};

}  // namespace game
