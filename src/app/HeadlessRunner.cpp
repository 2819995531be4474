#include "app/HeadlessRunner.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "app/FileClock.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Driver/Script.h"
#include "engine/Driver/ScriptRunner.h"
#include "engine/Sdl/Screenshot.h"
#include "engine/Services/ClockService.h"

namespace app {

namespace {

// The texts the script's expectations look for. Only lines holding them are kept, so a long run's memory stays flat.
std::vector<std::string> ExpectedTexts(const std::optional<engine::Script>& script) {
    std::vector<std::string> texts;
    if (!script) return texts;
    for (const engine::ScriptCommand& cmd : script->Commands()) {
        if (cmd.op == engine::ScriptOp::ExpectLog || cmd.op == engine::ScriptOp::ExpectNoLog) texts.push_back(cmd.text);
    }
    return texts;
}

void StepFor(engine::Engine& engine, engine::GameDriver& driver, double seconds) {
    long frames = static_cast<long>(seconds / engine.FrameTime() + 0.5);
    for (long i = 0; i < frames && !StopRequested() && !engine.QuitRequested(); ++i) driver.Step();
}

// The --clock file becomes the engine's clock: every stepped frame moves it by the frame time, paused or not,
// and writes it back, and a script may set its wall clock.
void UseClockFile(const std::shared_ptr<FileClock>& clock, engine::Engine& engine, engine::GameDriver& driver) {
    if (!clock) return;
    engine.Get<engine::ClockService>().SetClock(clock);
    driver.BeforeFrame = [clock, &engine] {
        clock->Advance(engine.FrameTime());
        clock->Save();
    };
    driver.SetClock = [clock](double seconds) {
        clock->SetWall(seconds);
        return clock->Save();
    };
}

// The clock of --clock, or null without the option; false, with the reason printed, for a bad file.
bool OpenClockFile(const AppOptions& options, std::shared_ptr<FileClock>& clock) {
    if (options.clockFile.empty()) return true;
    std::string error;
    clock = FileClock::Open(options.clockFile, error);
    if (!clock) std::cerr << "garage: --clock " << error << "\n";
    return clock != nullptr;
}

// A script's kill: the process ends between two frames without a pause, a quit or a flush, as when the system
// kills it. Only what the engine already wrote survives.
[[noreturn]] void KillNow() {
    std::fprintf(stderr, "Killed by the script\n");
    std::fflush(stderr);
    std::_Exit(0);
}

}  // namespace

int RunHeadless(const AppOptions& options, const std::function<void(engine::Engine&)>& setup) {
    // A bad script is refused before the game starts, like any other bad command-line input.
    std::optional<engine::Script> script;
    if (!options.script.empty()) {
        std::string error;
        script = engine::Script::Load(options.script, error);
        if (!script) {
            std::cerr << "garage: " << error << "\n";
            return 2;
        }
    }
    std::shared_ptr<FileClock> clock;
    if (!OpenClockFile(options, clock)) return 2;
    // Expectations look at every line since the start, the game's start-up included.
    engine::LogCapture log(ExpectedTexts(script));
    engine::Engine engine;
    engine::GameDriver driver(engine);
    UseClockFile(clock, engine, driver);
    driver.Kill = &KillNow;
    setup(engine);
    driver.Screenshot = [&engine](const std::string& path) { return engine::sdl::RenderToPng(engine, path); };

    int status = 0;
    if (script) {
        engine::ScriptResult result = engine::ScriptRunner(driver, log).Run(*script);
        if (!result.ok) {
            std::cerr << "garage: " << result.message << "\n";
            status = 1;
        }
    } else {
        StepFor(engine, driver, options.seconds.value_or(10.0));
    }
    if (!options.screenshot.empty()) {
        if (!driver.Screenshot) {
            engine::Log::Warning("screenshot is not available");
        } else if (!driver.Screenshot(options.screenshot)) {
            std::cerr << "garage: could not write " << options.screenshot << "\n";
            status = 1;
        }
    }
    engine.Quit();
    return status;
}

}  // namespace app
