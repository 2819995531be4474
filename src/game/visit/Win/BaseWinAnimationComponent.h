#pragma once

#include "engine/Core/Component.h"

namespace game {

// A behaviour of the win stage's object that does nothing; nothing refers to it.
class BaseWinAnimationComponent : public engine::Component {};

}  // namespace game
