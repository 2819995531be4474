#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

// The committed engine scripts on one data folder: a first visit that plays the station from the hub to its end
// and stores every step's first-time flag, then a second that finds the tutorial speaking and leaves mid-station.
TEST(EngineStationScripts, FirstVisitPlaysTheStationThroughThenTheSecondLeavesItMidway) {
    std::filesystem::create_directories("build");  // where the scripts' screenshots go
    testing_support::TempDir dir;
    testing_support::GameRun first =
        testing_support::RunGameScript("engine-station.script", dir / "data", {"--seed", "7"});
    ASSERT_EQ(first.status, 0) << first.errors;
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
    for (const char* flag : {"CompressEngine", "BrokenEngine", "NewEngine", "LiquidEngine"})
        EXPECT_EQ(prefs["int"][flag], 1) << flag;
    EXPECT_TRUE(std::filesystem::exists("build/engine-station-running.png"));
    EXPECT_TRUE(std::filesystem::exists("build/engine-station-back-at-the-hub.png"));

    testing_support::GameRun second =
        testing_support::RunGameScript("engine-station-again.script", dir / "data", {"--seed", "7"});
    ASSERT_EQ(second.status, 0) << second.errors;
    EXPECT_TRUE(std::filesystem::exists("build/engine-station-paw.png"));
    nlohmann::json after = nlohmann::json::parse(dir.Read("data/prefs.json"));
    EXPECT_EQ(after["int"]["StartsGlobal"], 3) << "two visits, then the next client";
}

}  // namespace
