#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Services/DateTime.h"
#include "engine/Services/Json.h"
#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameRun;
using testing_support::RunGameScript;

// Sets an environment variable, which the game started from this process inherits, for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* _name;
    std::optional<std::string> _old;
};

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

// The block that a parent's timer puts on the game at the main menu is lifted only by a right answer to the
// timer's captcha, which switches the timer off; the child then plays on.
TEST(TimerScripts, OnlyARightCaptchaAnswerLiftsTheBlockAndSwitchesTheTimerOff) {
    ScopedEnvironment english("LANGUAGE", "en");
    testing_support::TempDir dir;
    std::filesystem::create_directories("build");  // where the script's screenshots go
    GameRun run = RunGameScript("timer-captcha.script", dir / "data", {"--seed", "7"});
    ASSERT_EQ(run.status, 0) << run.errors;
    for (const char* line : {"________timer_captcha\ncaptcha_source Game\ncaptcha_ok False_________\n",
                             "________timer_captcha\ncaptcha_source Game\ncaptcha_ok True_________\n"}) {
        EXPECT_NE(run.errors.find(line), std::string::npos) << line;
    }
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
    EXPECT_EQ(prefs["int"]["TimerEnabled"], 0);
    EXPECT_EQ(prefs["int"]["StartsGlobal"], 1);
}

}  // namespace
