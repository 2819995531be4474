#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameRun;
using testing_support::TempDir;

// Numbers the run cannot use and a data folder it cannot write end the game before it starts, with exit status 2
// and a message naming the option: never undefined arithmetic, zero frames and a success, nor a seed clamped to
// another one.
TEST(CommandLine, ValuesTheRunCannotUseAreRefusedWithStatusTwo) {
    TempDir folder;
    folder.Write("a-file", "");
    struct Row {
        std::vector<std::string> arguments;
        std::string dataDir;
        std::string message;
    };
    const std::string seconds = "garage: --seconds expects a number of seconds above 0 and at most 1000000 (got '";
    const std::string seed = "garage: --seed expects a whole number from 0 to 18446744073709551615 (got '";
    const Row rows[] = {
        {{"--seconds", "nan"}, "", seconds + "nan')"},
        {{"--seconds", "1e308"}, "", seconds + "1e308')"},
        {{"--seconds", "inf"}, "", seconds + "inf')"},
        {{"--seconds", "0"}, "", seconds + "0')"},
        {{"--seconds", "-2"}, "", seconds + "-2')"},
        {{"--seconds", "2s"}, "", seconds + "2s')"},
        {{"--seed", "-1"}, "", seed + "-1')"},
        {{"--seed", "18446744073709551616"}, "", seed + "18446744073709551616')"},
        {{"--seed", "1e3"}, "", seed + "1e3')"},
        {{"--seconds", "0.1"},
         "/proc/no-such-folder",
         "garage: the data folder /proc/no-such-folder cannot be created"},
        {{"--seconds", "0.1"}, (folder / "a-file").string(), "garage: the data folder " + (folder / "a-file").string()},
        {{"--stages", "ClientArrivalModule,Garage"}, "", "garage: --stages: no stage template is named 'Garage'"},
        {{"--stages", "WinModule,WinModule"}, "", "garage: --stages: the stage 'WinModule' is named twice"},
        {{"--stages", "WinModule,"}, "", "garage: --stages: no stage template is named ''"},
        {{"--stages", ""}, "", "garage: --stages: a visit needs at least one stage"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.back() + " " + row.dataDir);
        GameRun run = testing_support::RunGame(
            row.arguments, row.dataDir.empty() ? folder / "data" : std::filesystem::path(row.dataDir));
        EXPECT_EQ(run.status, 2) << run.errors;
        EXPECT_NE(run.errors.find(row.message), std::string::npos) << run.errors;
        EXPECT_EQ(run.errors.find("Random seed"), std::string::npos) << "the game must not start";
    }
    GameRun largest = testing_support::RunGame({"--seed", "18446744073709551615", "--seconds", "0.1"}, folder / "data");
    EXPECT_EQ(largest.status, 0) << largest.errors;
    EXPECT_NE(largest.errors.find("Random seed 18446744073709551615"), std::string::npos) << largest.errors;
}

// A stop request ends the game even while no frame finishes (a script that waits for a day stands in for a frame
// stuck in a long load): after a short grace the process ends by the signal it was sent.
TEST(CommandLine, AStopSignalEndsAGameThatNeverReachesTheEndOfAFrame) {
    TempDir folder;
    folder.Write("day.script", "wait 86400\n");
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        std::string game = std::string(GARAGE_BINARY_DIR) + "/garage";
        std::string script = (folder / "day.script").string(), data = (folder / "data").string();
        ::freopen("/dev/null", "w", stderr);
        ::execl(game.c_str(), game.c_str(), "--headless", "--script", script.c_str(), "--data-dir", data.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    auto sent = std::chrono::steady_clock::now();
    ::kill(pid, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(pid, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() - sent < std::chrono::seconds(15)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (ended == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        FAIL() << "the game was still running 15 s after SIGTERM";
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(5));
}

}  // namespace
