#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Services/Json.h"
#include "support/TempDir.h"

namespace testing_support {

// The real game, run headless as a separate process, for end-to-end tests. Each GameRun owns a scratch folder with
// a data folder inside, kept across its runs (so a second run finds what the first one stored) and removed with
// the object.
class GameRun {
public:
    struct Outcome {
        int status = -1;     // the exit status; -1 when the process did not exit normally
        std::string errors;  // what it wrote to standard error
    };

    GameRun();

    const TempDir& Folder() const { return _folder; }
    std::filesystem::path DataDir() const { return _folder / "data"; }

    // garage --headless --data-dir DataDir() ARGUMENTS..., without a shell; waits for the end.
    Outcome Run(const std::vector<std::string>& arguments) const;
    // The script file at `script` (a path relative to the source tree, such as "tests/e2e/scripts/x.script", or
    // absolute), with further arguments.
    Outcome RunScript(const std::filesystem::path& script, std::vector<std::string> arguments = {}) const;
    // A script written out from `text` first.
    Outcome RunScriptText(const std::string& text, std::vector<std::string> arguments = {}) const;
    // The data folder's stored preferences as the game writes them: {"int": {...}, "float": {...}, "string": {...}};
    // null when there is no file.
    nlohmann::json Prefs() const;

private:
    TempDir _folder;
};

}  // namespace testing_support
