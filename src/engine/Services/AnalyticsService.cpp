/*
 * Drops events until a key is set, then stamps each one once and passes it to the sinks in the
 * order they were added.
 */
#include "engine/Services/AnalyticsService.h"

#include "engine/Core/Log.h"
#include "engine/Services/Clock.h"

namespace engine {

void AnalyticsService::Activate(std::string key) {
    if (key.empty()) {
        Log::Warning("Analytics not activated: the key is empty");
        // A key set earlier stays in force.
        return;
    }
    _key = std::move(key);
}

void AnalyticsService::LogEvent(std::string name, AnalyticsParams params) {
    if (!IsActive()) {
        if (!_droppedNoted) Log::Info("Analytics is not active; events are not recorded (first: \"" + name + "\")");
        // Never reset, so one service logs this at most once.
        _droppedNoted = true;
        return;
    }
    AnalyticsEvent event{Clock::UtcNow(), std::move(name), std::move(params)};
    for (auto& sink : _sinks) sink->Write(event);
}

}  // namespace engine
