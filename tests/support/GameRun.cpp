#include "support/GameRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace testing_support {

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

}  // namespace

GameRun::GameRun() {
    fs::create_directories(DataDir());
}

GameRun::Outcome GameRun::Run(const std::vector<std::string>& arguments) const {
    std::vector<std::string> words = {std::string(GARAGE_BINARY_DIR) + "/garage", "--headless", "--data-dir",
                                      DataDir().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    fs::path errors = _folder / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Outcome outcome;
    if (spawned != 0) {
        outcome.errors = "could not start " + words[0];
        return outcome;
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    outcome.errors = ReadAll(errors);
    return outcome;
}

GameRun::Outcome GameRun::RunScript(const fs::path& script, std::vector<std::string> arguments) const {
    fs::path file = script.is_absolute() ? script : fs::path(GARAGE_SOURCE_DIR) / script;
    arguments.insert(arguments.begin(), {"--script", file.string()});
    return Run(arguments);
}

GameRun::Outcome GameRun::RunScriptText(const std::string& text, std::vector<std::string> arguments) const {
    _folder.Write("script.txt", text);
    return RunScript(_folder / "script.txt", std::move(arguments));
}

nlohmann::json GameRun::Prefs() const {
    fs::path file = DataDir() / "prefs.json";
    if (!fs::exists(file)) return nullptr;
    return nlohmann::json::parse(ReadAll(file), nullptr, false);
}

}  // namespace testing_support
