#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TempDir.h"

namespace {

using testing_support::GameRun;

// Runs the real executable on a script written to a scratch folder.
GameRun RunScript(const std::string& text) {
    testing_support::TempDir dir;
    dir.Write("script.txt", text);
    return testing_support::RunGame({"--script", (dir / "script.txt").string()}, dir / "data");
}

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
         }) {
        GameRun run = RunScript(row.script);
        EXPECT_EQ(run.status, row.status) << row.script << run.errors;
        EXPECT_NE(run.errors.find(row.message), std::string::npos) << run.errors;
    }
}

}  // namespace
