#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Services/DateTime.h"
#include "engine/Services/Json.h"
#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameRun;
using testing_support::RunGameScript;

// A parent starts a five-minute blocking timer, the game is killed a minute later, and the next run on the same
// data folder and device clock carries on: about four minutes are left, and then the game is blocked.
TEST(TimerScripts, AKilledTimerCarriesOnInTheNextRunAndBlocksWhenTheTimeIsUp) {
    testing_support::TempDir dir;
    nlohmann::json clock = {{"wall", engine::DateTime::Utc(2024, 1, 1, 10, 0, 30).SecondsSince2000Utc()},
                            {"steady", 1000.0},
                            {"bootId", "e2e-device"}};
    dir.Write("clock.json", clock.dump());
    const std::vector<std::string> options = {"--seed", "7", "--clock", (dir / "clock.json").string()};
    auto prefs = [&dir] { return nlohmann::json::parse(dir.Read("data/prefs.json")); };

    GameRun start = RunGameScript("timer-start.script", dir / "data", options);
    ASSERT_EQ(start.status, 0) << start.errors;
    EXPECT_NE(start.errors.find("Killed by the script"), std::string::npos);
    nlohmann::json stored = prefs();
    EXPECT_EQ(stored["int"]["TimerEnabled"], 1);
    EXPECT_EQ(stored["float"]["SelectedTime"], 5.0);
    EXPECT_EQ(stored["string"]["RestTimeType"], "Selected");
    EXPECT_EQ(stored["string"]["TimerMode"], "totalBlock");
    EXPECT_EQ(stored["string"]["SelectedAction"], "toSleep");
    EXPECT_EQ(stored["int"]["timerId"], 1);
    EXPECT_EQ(stored["int"]["TimerStarted"], engine::DateTime::Utc(2024, 1, 1, 10, 0).SecondsSince2000Utc() / 60);
    EXPECT_EQ(stored["string"]["TimerBootId"], "e2e-device");

    GameRun resume = RunGameScript("timer-resume.script", dir / "data", options);
    EXPECT_EQ(resume.status, 0) << resume.errors;
    // A timer that outlived its process has no number in the new one.
    EXPECT_NE(resume.errors.find("timer_id 0\n"), std::string::npos) << resume.errors;
    EXPECT_EQ(prefs()["int"]["TimerEnabled"], 1);
}

}  // namespace
