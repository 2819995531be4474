#pragma once

#include <string>

#include "engine/Services/AnalyticsEvent.h"

namespace engine {

// The analytics of the running engine (see AnalyticsService). No personal data is collected: events carry only
// the game's own counters and names.
struct Analytics {
    static void Activate(std::string key);
    // Parameters: {{"Starts", int64_t(3)}, {"Mode", "text"}, ...}, kept in this order.
    static void LogEvent(std::string name, AnalyticsParams params = {});
};

}  // namespace engine
