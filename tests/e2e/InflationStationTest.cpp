#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

// The committed script plays the wheel inflation on a fresh install, from the hub's icon back to the hub: both
// first-time voices are stored and the screenshots of the docked hose and of the level car are written.
TEST(InflationStation, TheScriptPlaysTheStationFromTheHubAndBack) {
    std::filesystem::create_directories("build");  // where the script's screenshots go
    for (const char* shot : {"build/inflation-station-docked.png", "build/inflation-station-level.png"})
        std::filesystem::remove(shot);
    testing_support::TempDir dir;
    testing_support::GameRun run =
        testing_support::RunGameScript("inflation-station.script", dir / "data", {"--seed", "53"});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_NE(run.errors.find("Module select InflatingModule"), std::string::npos);
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
    EXPECT_EQ(prefs["int"]["InflatingHose"], 1);
    EXPECT_EQ(prefs["int"]["CatPump"], 1);
    EXPECT_TRUE(std::filesystem::exists("build/inflation-station-docked.png"));
    EXPECT_TRUE(std::filesystem::exists("build/inflation-station-level.png"));
}

}  // namespace
