#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

// The committed script plays a visit as far as the station choice and leaves it there, then leaves the next client
// during its arrival. What the visits report reaches the data folder, in order, and the game ends at its main menu
// without a third client.
TEST(ArrivalWinDeparture, AVisitLeftAtTheStationChoiceAndALeftArrivalReachTheDataFolder) {
    ::setenv("GARAGE_ANALYTICS_KEY", "e2e", 1);
    std::filesystem::create_directories("build");  // where the script's screenshots go
    testing_support::TempDir dir;
    testing_support::GameRun run =
        testing_support::RunGameScript("visit-to-the-hub.script", dir / "data", {"--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.errors;

    EXPECT_EQ(testing_support::AnalyticsEvents(dir / "data"), (std::vector<std::string>{
                                                                  R"(KlientPriehal_Global {"Starts":1})",
                                                                  R"(KlientPriehal_Session {"Starts":"1"})",
                                                                  R"(KlientPriehal_Global {"Starts":2})",
                                                                  R"(KlientPriehal_Session {"Starts":"2"})",
                                                              }));
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
    EXPECT_EQ(prefs["int"]["StartsGlobal"], 2);
    EXPECT_FALSE(prefs["int"].contains("FinishGlobal"));
    EXPECT_EQ(prefs["int"]["Scanning"], 1);
}

}  // namespace
