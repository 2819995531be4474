#pragma once

#include "game/stations/mechanical/kit/ScrapChestBuilder.h"

namespace game {

// The wheel station's scrap chest: right of the open close-up window, above the car, sliding in from the right.
inline ScrapChestLayout WheelChestLayout() {
    return {.Work{0.5f, 3.9f, 0}, .Away{19, 3.9f, 0}, .Scale = 1.3f};
}

}  // namespace game
