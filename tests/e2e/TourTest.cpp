#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::TempDir;

// One client per car type on a fresh install, served at every station it has broken, in the order its script
// taps the icons.
struct TourCase {
    std::string car;     // names the screenshots: build/tour-<car>-<station>.png
    std::string script;  // under tests/e2e/scripts/
    uint64_t seed;
    std::vector<std::string> stations;
};

const std::vector<TourCase> kTours = {
    {"passenger-car", "tour-passenger-car.script", 7, {"EngineModule", "WashModule", "WindShieldModule"}},
    {"minivan", "tour-minivan.script", 13, {"PuzzleModule", "WindShieldModule", "PaintModule"}},
    {"monster-truck", "tour-monster-truck.script", 3, {"RemoveModule", "PaintModule", "WashRadiatorModule"}},
    {"truck", "tour-truck.script", 1, {"DerustModule", "WindShieldModule", "InflatingModule"}},
    {"sport-car", "tour-sport-car.script", 4, {"EliminationCorrosionModule", "WindShieldModule"}},
};

// The first-time flags a station stores when a first-time player plays it to its end.
const std::map<std::string, std::vector<std::string>> kStationPrefs = {
    {"WashModule", {"BubbleWash", "BrushWash", "WaterWash"}},
    {"InflatingModule", {"InflatingHose", "CatPump"}},
    {"PaintModule", {"PaintVoice"}},
    {"EngineModule", {"CompressEngine", "BrokenEngine", "NewEngine", "LiquidEngine"}},
    {"DerustModule", {"DerustVoice"}},
    {"EliminationCorrosionModule", {"DerustVoice", "PaintVoice"}},
    {"WindShieldModule", {"BubbleWind", "WaterWind"}},
    {"WashRadiatorModule", {"CompressRadiator", "BubbleRadiator", "WaterRadiator"}},
    {"RemoveModule", {"InstalJackRemove", "PumpJackRemove", "KeyRemove", "DiscardRemove", "NewRemove", "BoltRemove"}},
};

void PrintTo(const TourCase& tour, std::ostream* out) {
    *out << tour.script << " --seed " << tour.seed;
}

class Tour : public ::testing::TestWithParam<TourCase> {};

// The client is served at each broken station, wins and leaves, and the next client arrives; every station played
// stores its first-time flags and leaves its picture at its finish.
TEST_P(Tour, EveryBrokenStationThenTheWinAndTheNextClient) {
    const TourCase& tour = GetParam();
    ::setenv("GARAGE_ANALYTICS_KEY", "e2e", 1);
    std::filesystem::create_directories("build");  // where the script's screenshots go
    auto shot = [&](const std::string& what) { return "build/tour-" + tour.car + "-" + what + ".png"; };
    for (const std::string& station : tour.stations) std::filesystem::remove(shot(station));
    TempDir dir;
    testing_support::GameRun run =
        testing_support::RunGameScript(tour.script, dir / "data", {"--seed", std::to_string(tour.seed)});
    ASSERT_EQ(run.status, 0) << run.errors;

    size_t at = 0;
    for (const std::string& station : tour.stations) {
        at = run.errors.find("Module select " + station, at);
        EXPECT_NE(at, std::string::npos) << station << " chosen, in the order the script taps them";
        EXPECT_TRUE(std::filesystem::exists(shot(station))) << shot(station);
    }
    EXPECT_EQ(testing_support::AnalyticsEvents(dir / "data"), testing_support::ServedClientsEvents(1));
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"))["int"];
    EXPECT_EQ(prefs["FinishGlobal"], 1);
    for (const std::string& station : tour.stations) {
        auto keys = kStationPrefs.find(station);
        if (keys == kStationPrefs.end()) continue;
        for (const std::string& key : keys->second) EXPECT_EQ(prefs[key], 1) << station << " stores " << key;
    }
    EXPECT_EQ(run.errors.find("Exception in"), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(FiveCarTypes, Tour, ::testing::ValuesIn(kTours), [](const auto& info) {
    std::string name;
    for (char c : info.param.car) name += c == '-' ? '_' : c;
    return name;
});

// Between them the tours visit every station the game configures.
TEST(Tours, TogetherPlayEveryStation) {
    std::ifstream file(std::string(GARAGE_SOURCE_ASSETS) + "/ModuleConfig.json");
    nlohmann::json config = nlohmann::json::parse(file);
    std::set<std::string> configured;
    for (const nlohmann::json& row : config["Modules"]) configured.insert(row["Type"]);
    std::set<std::string> toured;
    for (const TourCase& tour : kTours) toured.insert(tour.stations.begin(), tour.stations.end());
    EXPECT_EQ(toured, configured);
}

}  // namespace
