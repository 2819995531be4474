/*
 * Runs the game executable on small scripts and checks what a caller sees from outside: the exit
 * status, the error text and the clock file left behind. Tests go through RunScript, which writes
 * the script into a temporary folder, starts the game there and returns its result. Two tests are
 * tables of inputs with the expected message; the third follows one clock file through a whole
 * run.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Services/Json.h"
#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameRun;
using testing_support::TempDir;

// Runs the real executable on a script written to `dir`, with the data folder and any clock file there too.
GameRun RunScript(const TempDir& dir, const std::string& text, std::vector<std::string> arguments = {}) {
    dir.Write("script.txt", text);
    // Inserted at the front, so the caller's own arguments, such as --clock, come after the
    // script's.
    arguments.insert(arguments.begin(), {"--script", (dir / "script.txt").string()});
    return testing_support::RunGame(arguments, dir / "data");
}

// Status 0 means the script held, 1 that a command or an expectation failed, and 2 that the script
// has an unknown command.
TEST(HeadlessScript, ExitStatusTellsWhetherTheScriptHeld) {
    struct Row {
        const char* script;
        int status;
        const char* message;
    };
    // In the last row kill ends the run with 0 before the expect-log behind it, which would give 1
    // as in the third row. The set-clock row fails because no --clock is passed.
    for (Row row : {
             Row{"wait 0.2\nkey escape\nexpect-no-log Exception in\n", 0, ""},
             Row{"wait 0.1\ntap GameScene/Nothing\n", 1, "script.txt:2: no active object at path 'GameScene/Nothing'"},
             Row{"expect-log a line nobody writes\n", 1, "expect-log failed"},
             Row{"wait 1\nfly away\n", 2, "script.txt:2: unknown command 'fly'"},
             Row{"set-clock 100\n", 1, "script.txt:1: set-clock needs a clock that can be set (--clock FILE)"},
             Row{"wait 1\nkill\nexpect-log a line nobody writes\n", 0, "Killed by the script"},
         }) {
        // A new folder for each row keeps one run's saved data away from the next.
        TempDir dir;
        GameRun run = RunScript(dir, row.script);
        EXPECT_EQ(run.status, row.status) << row.script << run.errors;
        EXPECT_NE(run.errors.find(row.message), std::string::npos) << run.errors;
    }
}

// The clock file is one device clock shared by runs: frames move both clocks, paused ones too; set-clock moves
// only the wall clock; a kill ends the run at once, leaving the clock where the last frame put it.
TEST(HeadlessScript, TheClockFileMovesWithEveryFrameAndOutlivesAKill) {
    TempDir dir;
    dir.Write("clock.json", R"({"wall": 500, "steady": 10, "bootId": "device-1"})");
    GameRun run = RunScript(dir, "wait 1\npause\nwait 2\nset-clock 1000\nresume\nwait 1\nkill\nwait 5\n",
                            {"--clock", (dir / "clock.json").string()});
    EXPECT_EQ(run.status, 0) << run.errors;
    nlohmann::json clock = nlohmann::json::parse(dir.Read("clock.json"));
    // 10 + 1 + 2 while paused + 1 = 14; had the wait after the kill run, it would be 19.
    EXPECT_NEAR(clock["steady"].get<double>(), 14, 0.01);
    // The wall clock had moved from 500 to 503 when set-clock made it 1000; the last second brings
    // it to 1001.
    EXPECT_NEAR(clock["wall"].get<double>(), 1001, 0.01);
    EXPECT_EQ(clock["bootId"], "device-1");
}

TEST(HeadlessScript, ABadClockFileIsRefusedBeforeTheGameStarts) {
    struct Row {
        const char* file;
        const char* message;
    };
    // The second row lacks "wall" and the third has a negative "steady"; the last has an offset
    // that is refused, and only its field name is matched.
    for (Row row : {
             Row{"[1, 2]", "not a JSON object"},
             Row{R"({"steady": 1, "bootId": "b"})", "\"wall\" must be a number"},
             Row{R"({"wall": 1, "steady": -1, "bootId": "b"})", "\"steady\" must be a number of seconds"},
             Row{R"({"wall": 1, "steady": 1, "bootId": ""})", "\"bootId\" must be a text"},
             Row{R"({"wall": 1, "steady": 1, "bootId": "b", "utcOffsetMinutes": 5000})", "\"utcOffsetMinutes\""},
         }) {
        TempDir dir;
        dir.Write("clock.json", row.file);
        // The script itself is valid, so status 2 can only come from the clock file.
        GameRun run = RunScript(dir, "wait 1\n", {"--clock", (dir / "clock.json").string()});
        EXPECT_EQ(run.status, 2) << row.file;
        // The file's name must stand right before the reason; matching from the name on leaves out
        // the temporary folder's path.
        EXPECT_NE(run.errors.find("clock.json: " + std::string(row.message)), std::string::npos) << run.errors;
    }
}

}  // namespace
