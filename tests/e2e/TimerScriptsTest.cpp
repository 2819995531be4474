#include <gtest/gtest.h>

#include <string>

#include "engine/Services/DateTime.h"
#include "engine/Services/Json.h"
#include "support/GameRun.h"

namespace {

using testing_support::GameRun;

// A parent starts a five-minute blocking timer, the game is killed a minute later, and the next run on the same
// data folder and device clock carries on: about four minutes are left, and then the game is blocked.
TEST(TimerScripts, AKilledTimerCarriesOnInTheNextRunAndBlocksWhenTheTimeIsUp) {
    GameRun run;
    nlohmann::json clock = {{"wall", engine::DateTime::Utc(2024, 1, 1, 10, 0, 30).SecondsSince2000Utc()},
                            {"steady", 1000.0},
                            {"bootId", "e2e-device"}};
    run.Folder().Write("clock.json", clock.dump());
    const std::vector<std::string> options = {"--seed", "7", "--clock", (run.Folder() / "clock.json").string()};

    GameRun::Outcome start = run.RunScript("tests/e2e/scripts/timer-start.script", options);
    ASSERT_EQ(start.status, 0) << start.errors;
    EXPECT_NE(start.errors.find("Killed by the script"), std::string::npos);
    nlohmann::json prefs = run.Prefs();
    EXPECT_EQ(prefs["int"]["TimerEnabled"], 1);
    EXPECT_EQ(prefs["float"]["SelectedTime"], 5.0);
    EXPECT_EQ(prefs["string"]["RestTimeType"], "Selected");
    EXPECT_EQ(prefs["string"]["TimerMode"], "totalBlock");
    EXPECT_EQ(prefs["string"]["SelectedAction"], "toSleep");
    EXPECT_EQ(prefs["int"]["timerId"], 1);
    EXPECT_EQ(prefs["int"]["TimerStarted"], engine::DateTime::Utc(2024, 1, 1, 10, 0).SecondsSince2000Utc() / 60);
    EXPECT_EQ(prefs["string"]["TimerBootId"], "e2e-device");

    GameRun::Outcome resume = run.RunScript("tests/e2e/scripts/timer-resume.script", options);
    EXPECT_EQ(resume.status, 0) << resume.errors;
    // A timer that outlived its process has no number in the new one.
    EXPECT_NE(resume.errors.find("timer_id 0\n"), std::string::npos) << resume.errors;
    EXPECT_EQ(run.Prefs()["int"]["TimerEnabled"], 1);
}

}  // namespace
