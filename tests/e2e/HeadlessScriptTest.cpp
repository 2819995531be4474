#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the real executable on a script; returns its exit status and what it wrote to standard error.
struct Outcome {
    int status = -1;
    std::string errors;
};

Outcome RunScript(const std::string& text) {
    fs::path dir = fs::temp_directory_path() / ("garage-script-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path script = dir / "script.txt";
    std::ofstream(script) << text;
    fs::path err = dir / "stderr.txt";
    std::string command = std::string(GARAGE_BINARY_DIR) + "/garage --headless --script " + script.string() +
                          " --data-dir " + (dir / "data").string() + " 2> " + err.string();
    int raw = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::stringstream errors;
    errors << std::ifstream(err).rdbuf();
    run.errors = errors.str();
    fs::remove_all(dir);
    return run;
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
        Outcome run = RunScript(row.script);
        EXPECT_EQ(run.status, row.status) << row.script << run.errors;
        EXPECT_NE(run.errors.find(row.message), std::string::npos) << run.errors;
    }
}

}  // namespace
