#pragma once

#include "engine/Core/Component.h"

namespace game {

// Base of the client car entity.
class AbstractEntityModel : public engine::Component {};

}  // namespace game
