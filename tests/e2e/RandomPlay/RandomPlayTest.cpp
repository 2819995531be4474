#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/BackHome.h"
#include "support/GameRun.h"
#include "support/LiveGame.h"
#include "support/PlayState.h"
#include "support/RandomPlayer.h"
#include "support/TempDir.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using testing_support::BackHome;
using testing_support::LiveGame;
using testing_support::RandomPlayer;

namespace {

// Events per seed, 20,000 over the five seeds CI plays; GARAGE_RANDOM_PLAY_EVENTS asks for more or fewer when
// hunting.
constexpr int kEvents = 4000;
// How often the back button is asked to lead home.
constexpr int kHomeEvery = 400;

int EventsPerSeed() {
    const char* text = std::getenv("GARAGE_RANDOM_PLAY_EVENTS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : kEvents;
}

std::filesystem::path ScriptFile(uint64_t seed) {
    return std::filesystem::path(GARAGE_BINARY_DIR) / "random-play" / ("seed-" + std::to_string(seed) + ".script");
}

// A sanitizer report ends the process before any assertion can print the script: it is on disk, and this says where.
std::string g_scriptOnDisk;
void TellWhereTheScriptIs() {
    std::cerr << "\nThe script up to this crash is " << g_scriptOnDisk << "\n";
}

// Why the run failed, the command that replays it, and the script itself.
std::string Failure(LiveGame& game, const std::string& what) {
    return what + "\nReplay it with:\n  " + game.ReplayCommand() + "\n--- " + game.ScriptFile().string() + "\n" +
           game.Script();
}

class RandomPlay : public ::testing::TestWithParam<uint64_t> {
protected:
    RandomPlay() { engine::Log::SetConsoleEnabled(false); }
    ~RandomPlay() override { engine::Log::SetConsoleEnabled(true); }

    // The back button as the home way out; false (with the failure recorded) when it is not.
    bool CheckHome(LiveGame& game, RandomPlayer& player) {
        game.Note("Home: the back button, twice in a row, at most two times");
        auto& coverage = player.Coverage();
        coverage.homeFrom.insert(testing_support::PlayState::Read(game).Describe());
        BackHome::Result home = BackHome::Go(game);
        ++coverage.homeChecks;
        if (home.blocked) ++coverage.homeBlocked;
        coverage.homeCutShort += home.cutShort;
        if (home.reached) ++coverage.homeByDoubleBacks[home.doubleBacks];
        if (home.blocked || home.reached) return true;
        ADD_FAILURE() << Failure(game, "The back button did not lead home: " + home.failure);
        return false;
    }
};

// Random taps, drags and holds over the whole screen and on whatever it shows, the back key and the back button,
// pauses, and the parents' answers to some digit tasks, from the first frame of the start-up on. The game must
// never throw, and from wherever it stands the back button leads to the main menu within two double-backs.
TEST_P(RandomPlay, SurvivesAndTheBackButtonAlwaysLeadsHome) {
    uint64_t seed = GetParam();
    LiveGame game(seed, ScriptFile(seed));
    g_scriptOnDisk = game.ScriptFile().string();
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(&TellWhereTheScriptIs);
#endif
    RandomPlayer player(game);
    int events = EventsPerSeed();
    for (int i = 1; i <= events; ++i) {
        std::string problem = player.Play();
        if (!problem.empty()) {
            FAIL() << Failure(game, "A command built from the live screen was refused: " + problem);
        }
        if (game.ExceptionCount() > 0) {
            game.Do("expect-no-log Exception in");
            FAIL() << Failure(game, "The game threw: " + game.Exceptions().front());
        }
        if (i % kHomeEvery == 0 && !CheckHome(game, player)) return;
    }
    if (!CheckHome(game, player)) return;
    std::ostringstream report;
    report << "Random play, seed " << seed << ": " << events << " events, " << game.Commands() << " commands, "
           << game.Engine().GameTime() << " s of game time, " << game.ErrorCount() << " error lines\n"
           << player.Coverage().Report() << "\n";
    for (const std::string& line : game.Errors()) report << "error line: " << line << "\n";
    std::cout << report.str();
    // A game that never reaches a visit (a configuration it refuses, a start button out of reach) plays nothing.
    EXPECT_GT(player.Coverage().visitsStarted, 0) << report.str();
    std::filesystem::path reportFile = ScriptFile(seed);
    std::ofstream(reportFile.replace_extension(".report")) << report.str();
}

// Random play reaches the settings and lifts a timer's block only if its parent reads both digit tasks right: the
// gate's, in front of the settings, and the captcha's behind the timer button, whatever their language.
TEST(RandomPlayParent, AnswersTheGateAndTheCaptchaFromTheirTaskTexts) {
    engine::Log::SetConsoleEnabled(false);
    LiveGame game(7);
    testing_support::PlayMix mix;
    mix.answerDigits = 1;
    RandomPlayer parent(game, mix);
    game.Do("wait 7");
    game.Do("tap GameScene/Windows/Canvas/GameControls/SettingsButton");
    game.Do("wait 0.5");
    ASSERT_EQ(parent.Play(), "");
    EXPECT_TRUE(testing_support::PlayState::Read(game).HasPanel("settings"));

    for (const char* step : {"tap GameScene/Windows/Canvas/GameControls/SettingsPanel/Box/TimerButton", "wait 0.5",
                             "tap Timer/Canvas/TimerWindow/SettingPanel/Box/StartButton",
                             "tap GameScene/Windows/Canvas/GameControls/SettingsPanel/Box/CloseButton", "wait 300",
                             "tap Timer/Canvas/TimerButton", "wait 0.5"}) {
        ASSERT_EQ(game.Do(step), "") << step;
    }
    ASSERT_TRUE(testing_support::PlayState::Read(game).blocked);
    ASSERT_EQ(parent.Play(), "");
    EXPECT_FALSE(testing_support::PlayState::Read(game).blocked);
    EXPECT_EQ(parent.Coverage().digitAnswers, 2) << game.Script();
    EXPECT_EQ(game.ExceptionCount(), 0);
    engine::Log::SetConsoleEnabled(true);
}

// A log line as the executable writes it to standard error when that is not a terminal.
std::string AsWritten(const engine::LogLine& line) {
    switch (line.level) {
        case engine::LogLevel::Warning:
            return "warning: " + line.text;
        case engine::LogLevel::Error:
            return "error: " + line.text;
        default:
            return line.text;
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a failing seed prints is only worth having if the executable, given it, plays the very same game: the same
// log, the same analytics and the same stored preferences.
TEST(RandomPlayScript, ReplaysTheSameGameInTheExecutable) {
    ::setenv("GARAGE_ANALYTICS_KEY", "random-play", 1);
    constexpr uint64_t kSeed = 11;
    std::vector<std::string> played;
    testing_support::TempDir replay;
    {
        engine::Log::SetConsoleEnabled(false);
        LiveGame game(kSeed, replay / "played.script");
        game.OnLogLine = [&played](const engine::LogLine& line) { played.push_back(AsWritten(line)); };
        RandomPlayer player(game);
        for (int i = 0; i < 400; ++i) ASSERT_EQ(player.Play(), "");
        BackHome::Go(game);
        game.Do("wait 1");
        // As the executable does at the end of its script.
        game.Engine().Quit();
        engine::Log::SetConsoleEnabled(true);
        std::filesystem::copy(game.DataFolder(), replay / "played");
        EXPECT_GE(player.Coverage().visitsStarted, 2) << player.Coverage().Report();
    }
    testing_support::GameRun run =
        testing_support::RunGame({"--script", (replay / "played.script").string(), "--seed", std::to_string(kSeed),
                                  "--clock", (replay / "clock.json").string()},
                                 replay / "replayed");
    ASSERT_EQ(run.status, 0) << run.errors;

    std::vector<std::string> replayed = Lines(run.errors);
    ASSERT_FALSE(played.empty());
    auto from = std::find(replayed.begin(), replayed.end(), played.front());
    ASSERT_GE(replayed.end() - from, static_cast<long>(played.size())) << run.errors;
    EXPECT_EQ(std::vector<std::string>(from, from + static_cast<long>(played.size())), played);
    EXPECT_EQ(replay.Read("replayed/analytics.jsonl"), replay.Read("played/analytics.jsonl"));
    EXPECT_EQ(replay.Read("replayed/prefs.json"), replay.Read("played/prefs.json"));
}

// The seeds CI plays; GARAGE_RANDOM_PLAY_SEEDS="FIRST-LAST" plays others when hunting.
std::vector<uint64_t> Seeds() {
    const char* text = std::getenv("GARAGE_RANDOM_PLAY_SEEDS");
    unsigned long long first = 0, last = 0;
    if (!text || std::sscanf(text, "%llu-%llu", &first, &last) != 2 || last < first) return {1, 2, 3, 4, 5};
    std::vector<uint64_t> seeds;
    for (unsigned long long seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::ValuesIn(Seeds()),
                         [](const ::testing::TestParamInfo<uint64_t>& seed) {
                             return "Seed" + std::to_string(seed.param);
                         });

}  // namespace
