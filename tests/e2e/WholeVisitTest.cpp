#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameRun;
using testing_support::TempDir;

// The committed script serves the client at every broken station, through the win and the departure, then leaves
// the next client during its arrival: the game ends at its main menu.
TEST(WholeVisit, TheClientIsServedAtEachBrokenStationThenWinsAndLeaves) {
    ::setenv("GARAGE_ANALYTICS_KEY", "e2e", 1);
    std::filesystem::create_directories("build");  // where the script's screenshots go
    TempDir dir;
    GameRun run = testing_support::RunGameScript("whole-visit.script", dir / "data", {"--seed", "53"});
    ASSERT_EQ(run.status, 0) << run.errors;

    size_t at = 0;
    for (const char* station : {"EliminationCorrosionModule", "InflatingModule", "PuzzleModule"}) {
        at = run.errors.find(std::string("Module select ") + station, at);
        EXPECT_NE(at, std::string::npos) << station << " chosen, in the order the script taps them";
    }
    EXPECT_EQ(testing_support::AnalyticsEvents(dir / "data"), testing_support::ServedClientsEvents(1));
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
    EXPECT_EQ(prefs["int"]["StartsGlobal"], 2);
    EXPECT_EQ(prefs["int"]["FinishGlobal"], 1);
    EXPECT_EQ(prefs["int"]["Scanning"], 1);
    EXPECT_EQ(prefs["int"]["IconModule"], 1);
    EXPECT_TRUE(std::filesystem::exists("build/whole-visit-icons.png"));
    EXPECT_TRUE(std::filesystem::exists("build/whole-visit-puzzle.png"));
}

// A stage list from the command line: without the scanning stage the arrival hands the car straight to the win.
TEST(WholeVisit, TheStagesOptionGivesTheVisitItsStages) {
    ::setenv("GARAGE_ANALYTICS_KEY", "e2e", 1);
    TempDir dir;
    dir.Write("script.txt",
              "wait 7\n"
              "tap GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton\n"
              // The arrival takes up to 10.3 s, the stage change 1 s.
              "wait 12\n"
              "expect-no-log Initialize error\n");
    GameRun run = testing_support::RunGame({"--script", (dir / "script.txt").string(), "--seed", "7", "--stages",
                                            "ClientArrivalModule,WinModule,ClientDepartureModule"},
                                           dir / "data");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(testing_support::AnalyticsEvents(dir / "data"), (std::vector<std::string>{
                                                                  R"(KlientPriehal_Global {"Starts":1})",
                                                                  R"(KlientPriehal_Session {"Starts":"1"})",
                                                                  R"(EkranPobedi_Global {"Finished":1})",
                                                                  R"(EkranPobedi_Session {"Starts":"1"})",
                                                              }));
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
    EXPECT_FALSE(prefs["int"].contains("Scanning")) << "no scanning stage ran";
}

}  // namespace
