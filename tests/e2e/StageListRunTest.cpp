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
    // A station the second client's car has no task for: it hands the car on at once and leaves no picture.
    std::string passedOnSecondVisit = {};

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
// stores its first-time flags and leaves its picture at its finish, on both visits; a station with no task on the
// second car hands it on and leaves none.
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
        for (const std::string& station : play.stations) {
            bool passed = visit == 2 && station == play.passedOnSecondVisit;
            EXPECT_EQ(std::filesystem::exists(play.Shot(visit, station)), !passed) << play.Shot(visit, station);
        }
    }
    if (!play.passedOnSecondVisit.empty()) {
        std::string handedOn = "The client car has no parts to replace: " + play.passedOnSecondVisit + " is passed";
        EXPECT_NE(run.errors.find(handedOn), std::string::npos) << handedOn;
    }
    EXPECT_EQ(run.errors.find("Exception in"), std::string::npos) << run.errors;
}

// Every fixed-route form: those that work on the car where the arrival left it, the wheel station, then those that
// drive it in and out. The second client brings the monster truck, which has no parts for the puzzle.
TEST(StageListRun, EveryFixedRouteStationOnTwoVisitsInARow) {
    PlayTwoVisits({"stages-all.script",
                   "stages-all",
                   "7",
                   {"EngineModule", "WashRadiatorModule", "WindShieldWashModule", "RemovableModule", "PuzzleModule",
                    "WashModule", "PaintModule", "DerustModule", "EliminationCorrosionModule"},
                   {"CompressEngine", "BrokenEngine",  "NewEngine",     "LiquidEngine", "CompressRadiator",
                    "BubbleRadiator", "WaterRadiator", "BubbleWind",    "WaterWind",    "InstalJackRemove",
                    "PumpJackRemove", "KeyRemove",     "DiscardRemove", "NewRemove",    "BoltRemove",
                    "BubbleWash",     "BrushWash",     "WaterWash",     "PaintVoice",   "DerustVoice"},
                   "PuzzleModule"});
}

// The engine right after the arrival, then the forms that drive the car in and out, on the passenger car and the
// minivan.
TEST(StageListRun, EngineAndDriveInStationsOnTwoVisitsInARow) {
    PlayTwoVisits({"stages-drive-in.script",
                   "stages-drive-in",
                   "7",
                   {"EngineModule", "WashModule", "PaintModule", "DerustModule", "EliminationCorrosionModule"},
                   {"CompressEngine", "BrokenEngine", "NewEngine", "LiquidEngine", "BubbleWash", "BrushWash",
                    "WaterWash", "PaintVoice", "DerustVoice"}});
}

// The close-up washes on the car where the arrival left it, then the wheel station, which moves it to the origin.
TEST(StageListRun, CloseUpWashesAndWheelOnTwoVisitsInARow) {
    PlayTwoVisits({"stages-close-up.script",
                   "stages-close-up",
                   "7",
                   {"WashRadiatorModule", "WindShieldWashModule", "RemovableModule"},
                   {"CompressRadiator", "BubbleRadiator", "WaterRadiator", "BubbleWind", "WaterWind",
                    "InstalJackRemove", "PumpJackRemove", "KeyRemove", "DiscardRemove", "NewRemove", "BoltRemove"}});
}

}  // namespace
