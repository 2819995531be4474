#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Services/DateTime.h"

namespace engine {

using AnalyticsValue = std::variant<int64_t, double, std::string, bool>;
// Parameters in the order the game gives them.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
    DateTime time;  // UTC
    std::string name;
    AnalyticsParams params;
};

}  // namespace engine
