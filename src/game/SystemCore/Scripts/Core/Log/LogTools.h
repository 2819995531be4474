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
    // The colour configuration of the running engine: loaded from that engine's "ColorLogConfig" asset on its first
    // Log and shared by every caller for the rest of its run. Resources belong to an engine, so each engine (a
    // restarted game, a test's) keeps its own. Null before the first Log and while no engine runs.
    static std::shared_ptr<const ColorLogConfig> ColorConfig();

    // One information line "<color=NAME>text</color>"; a type the config has no colour for, or a line written while
    // no engine runs, is written plain.
    static void Log(std::string_view text, TypeLog type);

private:
    struct EngineColorConfig;
    // The running engine's configuration, loaded when it has none yet; null while no engine runs.
    static const ColorLogConfig* LoadedColorConfig();
};

}  // namespace game
