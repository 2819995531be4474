#pragma once

#include <filesystem>
#include <string>

#include "engine/Services/AnalyticsEvent.h"
#include "engine/Services/IAnalyticsSink.h"

namespace engine {

// Appends one JSON line per event, {"t": utc, "name": ..., "params": {...}} with the parameters in order, to a
// local file (analytics.jsonl in the data folder). Nothing leaves the machine.
class JsonlAnalyticsSink : public IAnalyticsSink {
public:
    explicit JsonlAnalyticsSink(std::filesystem::path file) : _file(std::move(file)) {}
    static constexpr const char* FileName = "analytics.jsonl";

    void Write(const AnalyticsEvent& event) override;
    static std::string ToJsonLine(const AnalyticsEvent& event);

private:
    std::filesystem::path _file;
    bool _failing = false;
};

}  // namespace engine
