#pragma once

#include <string>

#include "engine/Driver/GameDriver.h"
#include "engine/Driver/Script.h"

namespace engine {

class LogCapture;

struct ScriptResult {
    bool ok = true;
    std::string message;  // why it failed, naming the file and line
};

// Runs a script's commands in order through a driver, against the log captured since the run began. Stops at the
// first failure: an expectation that does not hold, or a path that finds no active object; and after a kill.
class ScriptRunner {
public:
    ScriptRunner(GameDriver& driver, const LogCapture& log) : _driver(driver), _log(log) {}

    ScriptResult Run(const Script& script);

private:
    // An empty string when the command succeeded, else why not.
    std::string Execute(const ScriptCommand& cmd);
    std::string Resolve(const std::string& path, GameObject*& out);
    std::string SetClock(double seconds);
    std::string Kill();
    std::string ExpectText(const ScriptCommand& cmd);

    GameDriver& _driver;
    const LogCapture& _log;
};

}  // namespace engine
