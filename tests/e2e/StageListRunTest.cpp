#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

// A stage list of fixed-route station forms, played by `script` with --seed `seed` on a fresh install; its
// screenshots are build/<shots>-<visit>-<station>.png.
struct StageListPlay {
    const char* script;
    const char* shots;
    const char* seed;
    std::vector<std::string> stations;  // in the order the script plays them
    std::vector<const char*> flags;     // the first-time flags the stations store

    std::string StageList() const {
        std::string list = "ClientArrivalModule";
        for (const std::string& station : stations) list += "," + station;
        return list + ",WinModule,ClientDepartureModule";
    }
    std::string Shot(int visit, const std::string& station) const {
        return std::string("build/") + shots + "-" + std::to_string(visit) + "-" + station + ".png";
    }
};

// Two clients in a row go through every station of the list to their win, and a third arrives; each station
// stores its first-time flags and leaves its picture at its finish, on both visits.
void PlayTwoVisits(const StageListPlay& play) {
    ::setenv("GARAGE_ANALYTICS_KEY", "e2e", 1);
    std::filesystem::create_directories("build");  // where the script's screenshots go
    for (int visit : {1, 2}) {
        for (const std::string& station : play.stations) std::filesystem::remove(play.Shot(visit, station));
    }
    testing_support::TempDir dir;
    testing_support::GameRun run =
        testing_support::RunGameScript(play.script, dir / "data", {"--seed", play.seed, "--stages", play.StageList()});
    ASSERT_EQ(run.status, 0) << run.errors;

    EXPECT_EQ(testing_support::AnalyticsEvents(dir / "data"), testing_support::ServedClientsEvents(2));
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"))["int"];
    for (const char* key : play.flags) EXPECT_EQ(prefs[key], 1) << key;
    EXPECT_FALSE(prefs.contains("Scanning")) << "no scanning stage ran";
    for (int visit : {1, 2}) {
        for (const std::string& station : play.stations)
            EXPECT_TRUE(std::filesystem::exists(play.Shot(visit, station))) << play.Shot(visit, station);
    }
    EXPECT_EQ(run.errors.find("Exception in"), std::string::npos) << run.errors;
}

// Those that work on the car where it stands first, then those that drive it in and out.
TEST(StageListRun, EveryFixedRouteStationOnTwoVisitsInARow) {
    PlayTwoVisits({"stages-all.script",
                   "stages-all",
                   "7",
                   {"EngineModule", "WashModule", "PaintModule", "DerustModule", "EliminationCorrosionModule"},
                   {"CompressEngine", "BrokenEngine", "NewEngine", "LiquidEngine", "BubbleWash", "BrushWash",
                    "WaterWash", "PaintVoice", "DerustVoice"}});
}

// The close-up washes on the car where the arrival left it, then the wheel station, which moves it to the origin.
TEST(StageListRun, CloseUpWashesAndWheelOnTwoVisitsInARow) {
    PlayTwoVisits({"stages-rest.script",
                   "stages-rest",
                   "7",
                   {"WashRadiatorModule", "WindShieldWashModule", "RemovableModule"},
                   {"CompressRadiator", "BubbleRadiator", "WaterRadiator", "BubbleWind", "WaterWind",
                    "InstalJackRemove", "PumpJackRemove", "KeyRemove", "DiscardRemove", "NewRemove", "BoltRemove"}});
}

}  // namespace
