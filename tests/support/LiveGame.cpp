/*
 * Runs the whole game inside the test process and drives it one script line at a time.
 * Construction sets up the data folder, the clock, the engine with its driver and services, and
 * then the game, ending with a first recorded command. From then on input goes through Do, which
 * writes the line to the script file, runs it on the driver and drains the log capture into the
 * exception and error tallies.
 */
#include "support/LiveGame.h"

#include <cstdio>
#include <iterator>
#include <stdexcept>

#include "app/AppOptions.h"
#include "app/AppServices.h"
#include "app/FileClock.h"
#include "engine/Driver/Script.h"
#include "engine/Driver/ScriptRunner.h"
#include "engine/Render/Camera.h"
#include "engine/Services/ClockService.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace testing_support {

namespace {

// Enough of each kind to show what went wrong without keeping a long run's every line.
constexpr size_t kKeptLines = 20;

}  // namespace

// _data is declared ahead of _scriptFile, so the temporary folder already exists when the default
// path is built from it.
LiveGame::LiveGame(uint64_t seed, std::filesystem::path scriptFile)
    : _seed(seed), _scriptFile(scriptFile.empty() ? _data / "played.script" : std::move(scriptFile)) {
    std::filesystem::create_directories(_scriptFile.parent_path());
    _out.open(_scriptFile, std::ios::trunc);
    if (!_out) throw std::runtime_error("cannot write " + _scriptFile.string());
    app::AppOptions options;
    options.headless = true;
    options.dataDir = (_data / "data").string();
    options.seed = seed;
    if (auto problem = app::UseDataFolder(options)) throw std::runtime_error(*problem);
    std::string error;
    _clock = app::FileClock::Open(_data / "clock.json", error);
    if (!_clock) throw std::runtime_error(error);
    _engine = std::make_unique<engine::Engine>();
    _driver = std::make_unique<engine::GameDriver>(*_engine);
    engine::ClockService& clocks = _engine->Get<engine::ClockService>();
    clocks.SetClock(_clock);
    // As the executable's --clock file: the clock moves before every frame, paused or not.
    _driver->BeforeFrame = [this] { _clock->Advance(_engine->FrameTime()); };
    // Has to be in place before the set-clock command at the end of the constructor.
    _driver->SetClock = [this](double seconds) {
        _clock->SetWall(seconds);
        return true;
    };
    app::ConfigureServices(*_engine, options);
    game::StartGame(*_engine);
    Note("The game played in a test with --seed " + std::to_string(seed) + ". Replay it with:");
    Note("  " + ReplayCommand());
    // Sent through Do so that the start time stands in the file: a replay begins with a new clock
    // file and takes its wall time from this line. The cast gives "757418400"; std::to_string of
    // the double would add six decimals.
    Do("set-clock " + std::to_string(static_cast<long long>(kClockStart)));
}

// The driver is built on the engine, and its BeforeFrame hook reads the engine's frame time, so it
// goes first. The clock and the log capture outlive both.
LiveGame::~LiveGame() {
    _driver.reset();
    _engine.reset();
}

std::string LiveGame::ReplayCommand() const {
    return "build/dev/garage --headless --script " + _scriptFile.string() + " --seed " + std::to_string(_seed) +
           " --data-dir \"$(mktemp -d)\" --clock \"$(mktemp -u)\"";
}

void LiveGame::Record(const std::string& line) {
    // std::endl flushes each line, and Do records before it runs, so the command that brings the
    // process down is in the file too.
    _out << line << std::endl;
}

std::string LiveGame::Script() const {
    std::ifstream in(_scriptFile);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void LiveGame::Note(const std::string& comment) {
    Record("# " + comment);
}

std::string LiveGame::Do(const std::string& line) {
    Record(line);
    ++_commands;
    std::string error;
    std::optional<engine::Script> script = engine::Script::Parse(line, "random-play", error);
    if (!script) return error;
    engine::ScriptResult result = engine::ScriptRunner(*_driver, _log).Run(*script);
    // Only after the runner has finished, because the script's expectations read this same
    // capture.
    TakeLog();
    return result.ok ? std::string{} : result.message;
}

// One line can count as both an exception and an error. Past kKeptLines the texts are dropped but
// the counts go on: after 25 errors, 20 are kept and ErrorCount() is 25.
void LiveGame::TakeLog() {
    for (const engine::LogLine& line : _log.Lines()) {
        if (OnLogLine) OnLogLine(line);
        if (line.text.find("Exception in") != std::string::npos) {
            if (_exceptions.size() < kKeptLines) _exceptions.push_back(line.text);
            ++_exceptionCount;
        }
        if (line.level == engine::LogLevel::Error) {
            if (_errors.size() < kKeptLines) _errors.push_back(line.text);
            ++_errorCount;
        }
    }
    _log.Clear();
}

std::string LiveGame::WorldText(engine::Vec2 screen) const {
    // Camera::Main() takes no engine, so this one must be made current first. Without a main
    // camera the screen point is returned unchanged.
    _engine->MakeCurrent();
    engine::Vec2 world = screen;
    if (engine::Camera* camera = engine::Camera::Main()) world = camera->ScreenToWorldPoint(screen.x, screen.y, 0).XY();
    char text[64];
    std::snprintf(text, sizeof text, "%.4f %.4f", world.x, world.y);
    return text;
}

game::ModuleSystem* LiveGame::Modules() const {
    engine::GameObject* go = _driver->Find("GameScene/ModuleSystem");
    return go ? go->GetComponent<game::ModuleSystem>() : nullptr;
}

game::WindowsSystem* LiveGame::Windows() const {
    engine::GameObject* go = _driver->Find("GameScene/Windows");
    return go ? go->GetComponent<game::WindowsSystem>() : nullptr;
}

}  // namespace testing_support
