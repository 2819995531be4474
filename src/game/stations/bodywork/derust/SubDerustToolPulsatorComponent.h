#pragma once

#include "game/stations/bodywork/derust/SubDerustTool.h"
#include "game/stations/bodywork/kit/RevealToolPulse.h"

namespace game {

// The grinder's idle pulse (RevealToolPulse), a part of DerustToolComponent.
class SubDerustToolPulsatorComponent : public RevealToolPulseOf<SubDerustTool> {};

}  // namespace game
