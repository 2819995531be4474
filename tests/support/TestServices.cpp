/*
 * Puts services a test controls into an engine: preferences in memory, a fake clock, seeded or
 * scripted random numbers, and recorders for analytics, links, vibrations and broadcasts. The hook
 * and recorders set by Install point back into this object, so it has to live as long as the
 * engine may call them.
 */
#include "support/TestServices.h"

#include <climits>

#include "engine/Core/SceneManager.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/ClockService.h"
#include "engine/Services/DeviceService.h"
#include "engine/Services/PreferenceService.h"
#include "engine/Services/RandomService.h"
#include "engine/Services/ResourceService.h"
#include "engine/Services/SeededRandom.h"
#include "engine/Services/Settings.h"
#include "engine/Services/UrlService.h"

namespace testing_support {

namespace {

// Appends to a vector it does not own, which must outlive the sink.
class CaptureSink : public engine::IAnalyticsSink {
public:
    explicit CaptureSink(std::vector<engine::AnalyticsEvent>& out) : _out(out) {}
    void Write(const engine::AnalyticsEvent& event) override { _out.push_back(event); }

private:
    std::vector<engine::AnalyticsEvent>& _out;
};

}  // namespace

TestServices::TestServices()
    : prefs(std::make_shared<engine::MemoryPrefsStore>()), clock(std::make_shared<engine::FakeClock>()) {}

void TestServices::Install(engine::Engine& e) {
    e.Get<engine::PreferenceService>().UseStore(prefs);
    e.Get<engine::ClockService>().SetClock(clock);
    e.AddPhaseHook(engine::Phase::Input, INT_MIN, [this, &e] {
        // The flag is read at each run of the hook, so changing it takes effect without another
        // Install.
        if (clockFollowsFrames) clock->Advance(e.UnscaledDeltaTime());
    });

    auto& random = e.Get<engine::RandomService>();
    // A script asked for before Install takes precedence over the seeded source.
    if (_scripted) {
        random.SetSource(_scripted);
    } else {
        random.SetSource(std::make_shared<engine::SeededRandom>(kSeed));
    }
    // Effects draw from a source of their own, so their draws neither shift the game's sequence
    // nor use up scripted numbers.
    random.SetEffectsSource(std::make_shared<engine::SeededRandom>(kSeed + 1));

    auto& analyticsService = e.Get<engine::AnalyticsService>();
    analyticsService.AddSink(std::make_shared<CaptureSink>(analytics));
    analyticsService.Activate("test-key");

    auto& links = e.Get<engine::UrlService>();
    // Without a settings resource the service keeps the hosts it already had.
    if (auto settings = e.Get<engine::ResourceService>().Load<engine::Settings>("settings")) {
        links.SetAllowedHosts(settings->AllowedHosts());
    }
    links.SetOpener([this](const std::string& url) { urls.push_back(url); });
    e.Get<engine::DeviceService>().SetVibrator([this](int ms) {
        vibrations.push_back(ms);
        return false;
    });
    e.Get<engine::BroadcastService>().SetRecorder(
        [this](const engine::BroadcastRecord& record) { broadcasts.push_back(record); });
    if (loadBudget) e.Scenes().SetLoadBudget(*loadBudget);
}

engine::ScriptedRandom& TestServices::ScriptRandom() {
    // The script is created once, so later calls return the same one. With a current engine it
    // takes effect at once; otherwise Install picks it up.
    if (!_scripted) _scripted = std::make_shared<engine::ScriptedRandom>();
    if (auto* e = engine::Engine::CurrentOrNull()) e->Get<engine::RandomService>().SetSource(_scripted);
    return *_scripted;
}

}  // namespace testing_support
