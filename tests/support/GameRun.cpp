/*
 * Runs the game executable as a child process and turns what it leaves behind into values a test
 * can compare. RunGameScript adds the script arguments and passes them to RunGame, which collects
 * the exit status and the error log. AnalyticsEvents then reads the data folder in the same text
 * form that ServedClientsEvents predicts, so the two lists can be compared directly.
 */
#include "support/GameRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "support/TempDir.h"

namespace testing_support {

namespace {

// Starts the executable with standard error redirected to `errFile`; returns its exit status.
int Spawn(const std::vector<std::string>& argv, const std::filesystem::path& errFile) {
    pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        // If the file can't be opened, the child keeps the parent's standard error and still runs.
        int fd = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) ::dup2(fd, STDERR_FILENO);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        // execv needs a null pointer after the last argument. It returns only on failure, and the
        // child then leaves with 127, the shell's usual status for a command that could not be
        // run.
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    int raw = 0;
    // waitpid can be interrupted by a signal before the child ends, so a failed call is repeated.
    while (::waitpid(pid, &raw, 0) < 0) {
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

GameRun RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& dataDir) {
    TempDir scratch;
    std::vector<std::string> argv{std::string(GARAGE_BINARY_DIR) + "/garage", "--headless", "--data-dir",
                                  dataDir.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    GameRun run;
    run.status = Spawn(argv, scratch / "stderr.txt");
    // Read here because `scratch` is destroyed on return.
    run.errors = scratch.Read("stderr.txt");
    return run;
}

GameRun RunGameScript(const std::string& scriptName, const std::filesystem::path& dataDir,
                      const std::vector<std::string>& extra) {
    std::vector<std::string> arguments{"--script", (ScriptsFolder() / scriptName).string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return RunGame(arguments, dataDir);
}

std::vector<std::string> AnalyticsEvents(const std::filesystem::path& dataDir) {
    std::ifstream lines(dataDir / "analytics.jsonl");
    std::vector<std::string> events;
    // One JSON object per line. A missing file gives an empty list, while a malformed line throws.
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        events.push_back(event["name"].get<std::string>() + " " + event["params"].dump());
    }
    return events;
}

// Global events carry the count as a number, session events as a string. For `served` = 1 the list
// is arrival 1, win 1, arrival 2, with two events each, so six in all.
std::vector<std::string> ServedClientsEvents(int served) {
    std::vector<std::string> events;
    auto arrival = [&](int n) {
        events.push_back("KlientPriehal_Global {\"Starts\":" + std::to_string(n) + "}");
        events.push_back("KlientPriehal_Session {\"Starts\":\"" + std::to_string(n) + "\"}");
    };
    for (int n = 1; n <= served; ++n) {
        arrival(n);
        events.push_back("EkranPobedi_Global {\"Finished\":" + std::to_string(n) + "}");
        events.push_back("EkranPobedi_Session {\"Starts\":\"" + std::to_string(n) + "\"}");
    }
    arrival(served + 1);
    return events;
}

std::filesystem::path ScriptsFolder() {
    return std::filesystem::path(GARAGE_SOURCE_ASSETS).parent_path() / "tests/e2e/scripts";
}

}  // namespace testing_support
