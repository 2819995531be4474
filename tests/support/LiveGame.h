#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Driver/GameDriver.h"
#include "support/TempDir.h"

namespace app {
class FileClock;
}

namespace game {
class ModuleSystem;
class WindowsSystem;
}  // namespace game

namespace testing_support {

// The real game in this process, set up as `garage --headless --seed N --data-dir EMPTY --clock NEW` sets it up:
// the executable's services over a fresh data folder, its frame time and screen, and a clock that moves with the
// frames from a fixed start. Every input goes through script commands, which it records (and writes to a file as
// it goes, so a crash leaves them behind): the recorded script, run by the executable with that command line,
// plays the same game.
class LiveGame {
public:
    // The wall clock's start, seconds since 2000-01-01 00:00 UTC (2024-01-01 10:00 UTC); the script sets it first.
    static constexpr double kClockStart = 757418400;

    // The recorded script goes to `scriptFile` line by line, or to a file of the game's own temporary folder; it is
    // not held in memory, so a long run stays flat.
    explicit LiveGame(uint64_t seed, std::filesystem::path scriptFile = {});
    ~LiveGame();
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    // Runs one line of a headless script and records it. Empty when it ran, else why not (a bad line, or a path
    // that finds no active object).
    std::string Do(const std::string& line);
    // A comment line in the recorded script.
    void Note(const std::string& comment);

    engine::Engine& Engine() { return *_engine; }
    engine::GameDriver& Driver() { return *_driver; }
    uint64_t Seed() const { return _seed; }
    // The recorded script, read back from its file.
    std::string Script() const;
    int Commands() const { return _commands; }
    const std::filesystem::path& ScriptFile() const { return _scriptFile; }
    // The command line that replays the recorded script.
    std::string ReplayCommand() const;

    // World coordinates of a screen point, as tap-at, drag-at and hold-at take them, with four decimals.
    std::string WorldText(engine::Vec2 screen) const;

    // Log lines holding "Exception in", and every error line, since the start (the first few of each kind), and
    // their counts. The capture behind script expectations is emptied after each command, so a long run stays
    // flat in memory; expectations see only the lines of their own command.
    const std::vector<std::string>& Exceptions() const { return _exceptions; }
    const std::vector<std::string>& Errors() const { return _errors; }
    int ExceptionCount() const { return _exceptionCount; }
    int ErrorCount() const { return _errorCount; }

    // The game's systems, once the game scene runs; null before.
    game::ModuleSystem* Modules() const;
    game::WindowsSystem* Windows() const;
    // The data folder the game keeps its preferences and analytics in.
    std::filesystem::path DataFolder() const { return _data / "data"; }

    // Sees every log line as the game writes it, when set.
    std::function<void(const engine::LogLine&)> OnLogLine;

private:
    void Record(const std::string& line);
    void TakeLog();

    uint64_t _seed;
    TempDir _data;
    std::filesystem::path _scriptFile;
    std::ofstream _out;
    int _commands = 0;
    engine::LogCapture _log;
    std::vector<std::string> _exceptions;
    std::vector<std::string> _errors;
    int _exceptionCount = 0;
    int _errorCount = 0;
    std::shared_ptr<app::FileClock> _clock;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::GameDriver> _driver;
};

}  // namespace testing_support
