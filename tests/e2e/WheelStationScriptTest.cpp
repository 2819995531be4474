#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

// The committed script chooses the wheel station at the hub, plays every step by finger to the finale, and is
// back at the hub, which then takes the next station. Every first-time voice of the station has been heard once.
TEST(WheelStationScript, TheChildChangesTheWheelAndIsBackAtTheHub) {
    std::filesystem::create_directories("build");
    testing_support::TempDir dir;
    testing_support::GameRun run =
        testing_support::RunGameScript("wheel-station.script", dir / "data", {"--seed", "68"});
    ASSERT_EQ(run.status, 0) << run.errors;
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
    for (const char* flag :
         {"InstalJackRemove", "PumpJackRemove", "KeyRemove", "DiscardRemove", "NewRemove", "BoltRemove"}) {
        EXPECT_EQ(prefs["int"][flag], 1) << flag;
    }
}

}  // namespace
