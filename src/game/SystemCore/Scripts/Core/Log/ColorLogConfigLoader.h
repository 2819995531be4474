#pragma once

#include <memory>

#include "game/SystemCore/Scripts/Core/Log/ColorLogConfig.h"

namespace game {

// Loads the "ColorLogConfig" asset; null when it is missing or malformed (the loader logs why).
std::shared_ptr<const ColorLogConfig> LoadColorLogConfig();

}  // namespace game
