#include <gtest/gtest.h>

#include <string>

#include "engine/Services/Json.h"
#include "support/GameRun.h"

namespace {

using testing_support::GameRun;

TEST(HeadlessScript, ExitStatusTellsWhetherTheScriptHeld) {
    struct Row {
        const char* script;
        int status;
        const char* message;
    };
    for (Row row : {
             Row{"wait 0.2\nkey escape\nexpect-no-log Exception in\n", 0, ""},
             Row{"wait 0.1\ntap GameScene/Nothing\n", 1, "script.txt:2: no active object at path 'GameScene/Nothing'"},
             Row{"expect-log a line nobody writes\n", 1, "expect-log failed"},
             Row{"wait 1\nfly away\n", 2, "script.txt:2: unknown command 'fly'"},
             Row{"set-clock 100\n", 1, "script.txt:1: set-clock needs a clock that can be set (--clock FILE)"},
             Row{"wait 1\nkill\nexpect-log a line nobody writes\n", 0, "Killed by the script"},
         }) {
        GameRun run;
        GameRun::Outcome outcome = run.RunScriptText(row.script);
        EXPECT_EQ(outcome.status, row.status) << row.script << outcome.errors;
        EXPECT_NE(outcome.errors.find(row.message), std::string::npos) << outcome.errors;
    }
}

// The clock file is one device clock shared by runs: frames move both clocks, paused ones too; set-clock moves
// only the wall clock; a kill ends the run at once, leaving the clock where the last frame put it.
TEST(HeadlessScript, TheClockFileMovesWithEveryFrameAndOutlivesAKill) {
    GameRun run;
    run.Folder().Write("clock.json", R"({"wall": 500, "steady": 10, "bootId": "device-1"})");
    GameRun::Outcome outcome =
        run.RunScriptText("wait 1\npause\nwait 2\nset-clock 1000\nresume\nwait 1\nkill\nwait 5\n",
                          {"--clock", (run.Folder() / "clock.json").string()});
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    nlohmann::json clock = nlohmann::json::parse(run.Folder().Read("clock.json"));
    EXPECT_NEAR(clock["steady"].get<double>(), 14, 0.01);
    EXPECT_NEAR(clock["wall"].get<double>(), 1001, 0.01);
    EXPECT_EQ(clock["bootId"], "device-1");
}

TEST(HeadlessScript, ABadClockFileIsRefusedBeforeTheGameStarts) {
    struct Row {
        const char* file;
        const char* message;
    };
    for (Row row : {
             Row{"[1, 2]", "not a JSON object"},
             Row{R"({"steady": 1, "bootId": "b"})", "\"wall\" must be a number"},
             Row{R"({"wall": 1, "steady": -1, "bootId": "b"})", "\"steady\" must be a number of seconds"},
             Row{R"({"wall": 1, "steady": 1, "bootId": ""})", "\"bootId\" must be a text"},
             Row{R"({"wall": 1, "steady": 1, "bootId": "b", "utcOffsetMinutes": 5000})", "\"utcOffsetMinutes\""},
         }) {
        GameRun run;
        run.Folder().Write("clock.json", row.file);
        GameRun::Outcome outcome = run.RunScriptText("wait 1\n", {"--clock", (run.Folder() / "clock.json").string()});
        EXPECT_EQ(outcome.status, 2) << row.file;
        EXPECT_NE(outcome.errors.find("clock.json: " + std::string(row.message)), std::string::npos) << outcome.errors;
    }
}

}  // namespace
