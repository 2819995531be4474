#include "app/HeadlessRunner.h"

#include <iostream>
#include <optional>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Driver/Script.h"
#include "engine/Driver/ScriptRunner.h"
#include "engine/Sdl/Screenshot.h"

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

void StepFor(engine::Engine& engine, double seconds) {
    long frames = static_cast<long>(seconds / engine.FrameTime() + 0.5);
    for (long i = 0; i < frames && !StopRequested() && !engine.QuitRequested(); ++i) engine.Step();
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
    // Expectations look at every line since the start, the game's start-up included.
    engine::LogCapture log(ExpectedTexts(script));
    engine::Engine engine;
    setup(engine);
    engine::GameDriver driver(engine);
    driver.Screenshot = [&engine](const std::string& path) { return engine::sdl::RenderToPng(engine, path); };

    int status = 0;
    if (script) {
        engine::ScriptResult result = engine::ScriptRunner(driver, log).Run(*script);
        if (!result.ok) {
            std::cerr << "garage: " << result.message << "\n";
            status = 1;
        }
    } else {
        StepFor(engine, options.seconds.value_or(10.0));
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
