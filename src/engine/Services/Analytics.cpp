/*
 * Forwards static calls to the AnalyticsService of the current engine, looked up on each call, and
 * keeps no state itself.
 */
#include "engine/Services/Analytics.h"

#include "engine/Services/AnalyticsService.h"

namespace engine {

void Analytics::Activate(std::string key) {
    Engine::Current().Get<AnalyticsService>().Activate(std::move(key));
}

void Analytics::LogEvent(std::string name, AnalyticsParams params) {
    Engine::Current().Get<AnalyticsService>().LogEvent(std::move(name), std::move(params));
}

}  // namespace engine
