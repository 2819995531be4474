#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/SystemCore/Scripts/Core/Log/ColorLogConfig.h"

namespace game {

// Writes the game's coloured report lines. A report is two calls: the separator "==============================" as
// Default, then the message with its own type.
class LogTools {
public:
    // Loaded from the "ColorLogConfig" asset on the first Log and shared by every caller for the rest of the run.
    static std::shared_ptr<const ColorLogConfig> ColorConfig;

    // One information line "<color=NAME>text</color>"; a type the config has no colour for is written plain.
    static void Log(std::string_view text, TypeLog type);
};

}  // namespace game
