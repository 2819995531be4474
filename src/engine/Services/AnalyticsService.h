#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Services/AnalyticsEvent.h"
#include "engine/Services/IAnalyticsSink.h"

namespace engine {

// Analytics of the running game: no network SDK, only local sinks. Events logged before activation are dropped
// (one info line says so). The API key is kept in memory only: never logged, echoed or written.
class AnalyticsService : public EngineModule {
public:
    explicit AnalyticsService(Engine&) {}

    // An empty key is refused with a warning.
    void Activate(std::string key);
    bool IsActive() const { return !_key.empty(); }
    // Stamps the event with the engine clock's UTC time and hands it to every sink.
    void LogEvent(std::string name, AnalyticsParams params);
    void AddSink(std::shared_ptr<IAnalyticsSink> sink) { _sinks.push_back(std::move(sink)); }

private:
    std::string _key;
    std::vector<std::shared_ptr<IAnalyticsSink>> _sinks;
    bool _droppedNoted = false;
};

}  // namespace engine
