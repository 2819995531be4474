#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Services/AnalyticsEvent.h"
#include "engine/Services/IAnalyticsSink.h"
#include "engine/Services/BroadcastService.h"
#include "engine/Services/FakeClock.h"
#include "engine/Services/MemoryPrefsStore.h"
#include "engine/Services/ScriptedRandom.h"

namespace testing_support {

// The service doubles of a test: in-memory preferences, a fake clock, a seeded or scripted random source, and
// recorders for analytics events, opened URLs, vibrations and broadcasts. They outlive any one engine, so a
// restarted engine finds the same stored preferences, the same clock and the same recordings.
class TestServices {
public:
    static constexpr uint64_t kSeed = 12345;

    TestServices();
    // Puts every double into `engine`'s services. Silent: it writes no log line.
    void Install(engine::Engine& engine);

    // Replaces the gameplay source of the current engine (and of later restarts) with a scripted one.
    engine::ScriptedRandom& ScriptRandom();

    std::shared_ptr<engine::MemoryPrefsStore> prefs;
    std::shared_ptr<engine::FakeClock> clock;
    // When set, each stepped frame moves the fake clock by the frame's unscaled time.
    bool clockFollowsFrames = false;
    // Jobs per frame for asynchronous scene loads; the engine's default when unset.
    std::optional<int> loadBudget;

    std::vector<engine::AnalyticsEvent> analytics;
    std::vector<std::string> urls;
    std::vector<int> vibrations;
    std::vector<engine::BroadcastRecord> broadcasts;

private:
    std::shared_ptr<engine::ScriptedRandom> _scripted;
};

}  // namespace testing_support
