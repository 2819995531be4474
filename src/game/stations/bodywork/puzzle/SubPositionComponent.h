#pragma once

#include "game/stations/mechanical/kit/SubGridLinePositionComponent.h"

namespace game {

// The puzzle shelf's slot layout: the conveyors' row layout; the puzzle never sets its First flag, its Clear
// (at each launch) starts the count again.
class SubPositionComponent final : public SubGridLinePositionComponent {};

}  // namespace game
