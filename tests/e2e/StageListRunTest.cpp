#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

// Every fixed-route station form in one stage list, in the order the committed script plays them: those that work
// on the car where it stands first, then those that drive it in and out.
const std::vector<std::string> kStations = {"EngineModule", "WashModule", "PaintModule", "DerustModule",
                                            "EliminationCorrosionModule"};

std::string StageList() {
    std::string list = "ClientArrivalModule";
    for (const std::string& station : kStations) list += "," + station;
    return list + ",WinModule,ClientDepartureModule";
}

// Two clients in a row go through every station of the list to their win, and a third arrives; each station
// stores its first-time flags and leaves its picture at its finish, on both visits.
TEST(StageListRun, EveryFixedRouteStationOnTwoVisitsInARow) {
    ::setenv("GARAGE_ANALYTICS_KEY", "e2e", 1);
    std::filesystem::create_directories("build");  // where the script's screenshots go
    auto shot = [](int visit, const std::string& station) {
        return "build/stages-all-" + std::to_string(visit) + "-" + station + ".png";
    };
    for (int visit : {1, 2}) {
        for (const std::string& station : kStations) std::filesystem::remove(shot(visit, station));
    }
    testing_support::TempDir dir;
    testing_support::GameRun run =
        testing_support::RunGameScript("stages-all.script", dir / "data", {"--seed", "7", "--stages", StageList()});
    ASSERT_EQ(run.status, 0) << run.errors;

    EXPECT_EQ(testing_support::AnalyticsEvents(dir / "data"), testing_support::ServedClientsEvents(2));
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"))["int"];
    for (const char* key : {"CompressEngine", "BrokenEngine", "NewEngine", "LiquidEngine", "BubbleWash", "BrushWash",
                            "WaterWash", "PaintVoice", "DerustVoice"})
        EXPECT_EQ(prefs[key], 1) << key;
    EXPECT_FALSE(prefs.contains("Scanning")) << "no scanning stage ran";
    for (int visit : {1, 2}) {
        for (const std::string& station : kStations)
            EXPECT_TRUE(std::filesystem::exists(shot(visit, station))) << shot(visit, station);
    }
    EXPECT_EQ(run.errors.find("Exception in"), std::string::npos) << run.errors;
}

}  // namespace
