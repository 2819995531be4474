#pragma once

#include "game/stations/bodywork/kit/RevealToolPulse.h"
#include "game/stations/bodywork/paint/SubPaintToolComponent.h"

namespace game {

// The spray can's idle pulse (RevealToolPulse), a part of PaintToolComponent.
class SubPaintToolPulsatorComponent : public RevealToolPulseOf<SubPaintToolComponent> {};

}  // namespace game
