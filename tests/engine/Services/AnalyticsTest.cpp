/*
 * Checks how analytics events travel from the static Analytics calls through AnalyticsService to
 * the sinks, and what the JSON-lines sink writes for them. The fixture's headless engine supplies
 * the recorded event list, a clock that moves when told and the captured log. One test adds a file
 * sink to the engine's own service, another builds a separate service to follow it from inactive
 * to active.
 */
#include <gtest/gtest.h>

#include <string>
#include "engine/Services/Json.h"

#include "engine/Services/Analytics.h"
#include "engine/Services/AnalyticsService.h"
#include "engine/Services/JsonlAnalyticsSink.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

class AnalyticsEvents : public testing_support::HeadlessEngine {};

TEST_F(AnalyticsEvents, EventsKeepTheirParametersInOrderWithTheirTypes) {
    Analytics::LogEvent("KlientPriehal_Global", {{"Starts", int64_t(3)}});
    Analytics::LogEvent("KlientPriehal_Session", {{"Starts", "2"}});
    Analytics::LogEvent("mixed", {{"z", 1.5}, {"a", true}, {"m", 7}});
    ASSERT_EQ(services.analytics.size(), 3u);
    // std::get throws when the variant holds another type, so this checks the stored type as well
    // as the value: the number stays an int64_t, and the quoted "2" below stays text.
    EXPECT_EQ(std::get<int64_t>(services.analytics[0].params[0].second), 3);
    EXPECT_EQ(std::get<std::string>(services.analytics[1].params[0].second), "2");

    // The keys z, a, m are out of alphabetical order on purpose; a sorted container on the way
    // would change the line.
    std::string line = JsonlAnalyticsSink::ToJsonLine(services.analytics[2]);
    EXPECT_EQ(line, R"({"t":"2024-01-01T10:00:00.000Z","name":"mixed","params":{"z":1.5,"a":true,"m":7}})"
                    "\n");
}

TEST_F(AnalyticsEvents, TheFileSinkAppendsOneLinePerEventAndNeverTheKey) {
    testing_support::TempDir data;
    Engine().Get<AnalyticsService>().AddSink(std::make_shared<JsonlAnalyticsSink>(data / "analytics.jsonl"));
    Analytics::Activate("sk-SECRET-123");
    Analytics::LogEvent("EkranPobedi_Global", {{"Finished", int64_t(1)}});
    // 61 seconds turn 10:00:00 into 10:01:01, which shows that each line carries the time of its
    // own event.
    services.clock->Advance(61);
    Analytics::LogEvent("EkranPobedi_Session", {{"Starts", "1"}});

    std::string text = data.Read("analytics.jsonl");
    EXPECT_EQ(text,
              "{\"t\":\"2024-01-01T10:00:00.000Z\",\"name\":\"EkranPobedi_Global\",\"params\":{\"Finished\":1}}\n"
              "{\"t\":\"2024-01-01T10:01:01.000Z\",\"name\":\"EkranPobedi_Session\",\"params\":{\"Starts\":\"1\"}}\n");
    for (const auto& line : log.Texts()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

struct Recorded : IAnalyticsSink {
    std::vector<std::string> names;
    void Write(const AnalyticsEvent& event) override { names.push_back(event.name); }
};

TEST_F(AnalyticsEvents, NothingIsRecordedBeforeActivation) {
    // A service of its own, because the activation state under test must start from nothing.
    AnalyticsService service(Engine());
    auto sink = std::make_shared<Recorded>();
    service.AddSink(sink);
    service.LogEvent("early", {});
    service.LogEvent("later", {});
    service.Activate("");
    service.LogEvent("still off", {});
    service.Activate("key");
    service.LogEvent("on", {});
    EXPECT_EQ(sink->names, (std::vector<std::string>{"on"}));
    // Three events come before the successful activation, yet the warning is logged once, not per
    // event.
    EXPECT_EQ(log.Count("Analytics is not active"), 1);
    EXPECT_EQ(log.Count("Analytics not activated: the key is empty"), 1);
}

}  // namespace
