/*
 * Starts the built game as a separate process and judges it by its exit status, its stderr and the
 * files it leaves in the data folder. RunGame builds and runs the shell command; the fixture's Run
 * wraps it, expects status 0 and returns the log text. The tests prepare files in the data folder
 * between runs, so a later run starts from what the earlier one left there.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Services/PrefsFormat.h"
#include "support/TempDir.h"

using testing_support::TempDir;

namespace {

// Runs the built game headless for a second over `data` and returns its exit status; stderr goes to `log`.
// `environment` is prefixed to the command ("NAME=value ").
int RunGame(const TempDir& data, const std::filesystem::path& log, const std::string& environment = "") {
    const std::filesystem::path game = std::filesystem::path(GARAGE_BINARY_DIR) / "garage";
    if (!std::filesystem::exists(game)) {
        // FAIL cannot be used in a function that returns a value, so the failure is recorded here
        // and -1 makes the caller's check for 0 fail as well.
        ADD_FAILURE() << game << " is not built";
        return -1;
    }
    // The environment text goes first because the shell reads leading NAME=value words as
    // variables for this one command; it must bring its own trailing space.
    std::string command = environment + game.string() + " --headless --seconds 1 --data-dir '" + data.Path().string() +
                          "' 2> '" + log.string() + "'";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. WEXITSTATUS is meaningful only after a
    // normal exit; other endings become -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HeadlessRun : public testing::Test {
protected:
    std::string Run(const std::string& environment = "") {
        // An EXPECT rather than an ASSERT, so the log is still returned and shown by the caller's
        // messages. The redirection truncates the file, so the text belongs to this run alone.
        EXPECT_EQ(RunGame(data, logs / "stderr.txt", environment), 0);
        return logs.Read("stderr.txt");
    }
    TempDir data;
    // A folder apart from the data, so the log never lies among the files the game works with.
    TempDir logs;
};

TEST_F(HeadlessRun, ARunLoadsTheStoredPreferencesAndLeavesThemWhole) {
    std::string first = Run();
    EXPECT_NE(first.find("Preferences: 0 keys from " + (data / "prefs.json").string()), std::string::npos) << first;

    // Written by the game's own serializer so that the text can be compared byte for byte after
    // the run.
    const std::string stored = engine::PrefsFormat::Serialize({{"LaunchCounter", int32_t(1)}, {"SoundStateKey", 0}});
    data.Write("prefs.json", stored);
    std::string second = Run();
    EXPECT_NE(second.find("Preferences: 2 keys from"), std::string::npos) << second;
    EXPECT_EQ(second.find("warning"), std::string::npos) << second;
    EXPECT_EQ(data.Read("prefs.json"), stored);
}

TEST_F(HeadlessRun, ACorruptFileIsReportedAndSetAsideWithoutACrash) {
    data.Write("prefs.json", "{\"int\": {\"LaunchCounter\": ");
    std::string first = Run();
    EXPECT_NE(first.find("warning: Preferences " + (data / "prefs.json").string() + " could not be read"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("moved to " + (data / "prefs.json.corrupt").string()), std::string::npos) << first;
    EXPECT_EQ(data.Read("prefs.json.corrupt"), "{\"int\": {\"LaunchCounter\": ");

    // Valid JSON, but not an object, so it is refused too. The name prefs.json.corrupt is already
    // taken, so this file gets the suffix .1 and the earlier one stays as it was.
    data.Write("prefs.json", "[]");
    std::string second = Run();
    EXPECT_NE(second.find("moved to " + (data / "prefs.json.corrupt.1").string()), std::string::npos) << second;
    EXPECT_EQ(data.Read("prefs.json.corrupt"), "{\"int\": {\"LaunchCounter\": ");
}

// Numbers too large for any type once aborted every start; now such a file is set aside like any unreadable one.
TEST_F(HeadlessRun, ANumberTooLargeForAnyTypeIsSetAsideAndTheGameStarts) {
    // 1e400 exceeds the largest double, about 1.8e308, and an integer of 400 nines does as well.
    const std::string texts[] = {R"({"float": {"OnPauseTime": 1e400}})",
                                 R"({"int": {"LaunchCounter": )" + std::string(400, '9') + "}}"};
    for (const std::string& text : texts) {
        data.Write("prefs.json", text);
        std::string run = Run();
        EXPECT_NE(run.find("too large for any number type"), std::string::npos) << run;
        EXPECT_NE(run.find("moved to " + (data / "prefs.json.corrupt").string()), std::string::npos) << run;
        EXPECT_EQ(data.Read("prefs.json.corrupt"), text);
        // Frees the name; otherwise the second text would be moved to prefs.json.corrupt.1 and the
        // checks above would look at the wrong file.
        std::filesystem::remove(data / "prefs.json.corrupt");
    }
}

TEST_F(HeadlessRun, TheAnalyticsKeyComesFromTheEnvironmentOrTheDataFolderAndIsNeverLogged) {
    // The variable is set in the command itself so that a key in the tester's own environment
    // cannot influence the run.
    EXPECT_NE(Run("GARAGE_ANALYTICS_KEY= ").find("Analytics off: no key"), std::string::npos);

    std::string fromEnvironment = Run("GARAGE_ANALYTICS_KEY=env-key-4711 ");
    // The missing "Analytics off" line shows that the key was found; the next check shows that its
    // text did not reach stderr.
    EXPECT_EQ(fromEnvironment.find("Analytics off"), std::string::npos) << fromEnvironment;
    EXPECT_EQ(fromEnvironment.find("env-key-4711"), std::string::npos) << fromEnvironment;

    data.Write("analytics.key", "file-key-0815\n");
    std::string fromFile = Run("GARAGE_ANALYTICS_KEY= ");
    EXPECT_EQ(fromFile.find("Analytics off"), std::string::npos) << fromFile;
    EXPECT_EQ(fromFile.find("file-key-0815"), std::string::npos) << fromFile;
}

}  // namespace
