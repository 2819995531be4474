#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The outcome of one run of the real game executable.
struct GameRun {
    int status = -1;     // the exit status; -1 when the process did not exit normally
    std::string errors;  // everything it wrote to standard error (the log)
};

// Runs build/<preset>/garage headless with `arguments` (each passed as one argument, never through a shell) and a
// data folder of `dataDir`; waits for it to end.
GameRun RunGame(const std::vector<std::string>& arguments, const std::filesystem::path& dataDir);

// Runs a script file of tests/e2e/scripts/ (by its file name) on `dataDir`, with extra arguments after it.
GameRun RunGameScript(const std::string& scriptName, const std::filesystem::path& dataDir,
                      const std::vector<std::string>& extra = {});

// The analytics events a run wrote to `dataDir`, each as "name params" (the params as compact JSON), in order.
std::vector<std::string> AnalyticsEvents(const std::filesystem::path& dataDir);

// The analytics events of a fresh install whose first `served` clients each win, then the next client arrives:
// what AnalyticsEvents reads back from such a run.
std::vector<std::string> ServedClientsEvents(int served);

// The folder of the committed headless scripts.
std::filesystem::path ScriptsFolder();

}  // namespace testing_support
