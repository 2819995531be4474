#include "app/WindowRunner.h"

#include <iostream>

#include "app/HeadlessRunner.h"
#include "engine/Core/Engine.h"
#include "engine/Sdl/GameWindow.h"
#include "engine/Sdl/Screenshot.h"
#include "engine/Sdl/SdlAudioBackend.h"

namespace app {

int RunWindow(const AppOptions& options, const std::function<void(engine::Engine&)>& setup) {
    engine::Engine engine;
    engine::sdl::GameWindow window(engine);
    engine::sdl::WindowSettings settings;
    settings.width = options.windowWidth;
    settings.height = options.windowHeight;
    settings.fullscreen = options.fullscreen;
    settings.seconds = options.seconds;
    if (!window.Open(settings)) {
        std::cerr << "garage: can't open a window (is there a display?); use --headless to run without one\n";
        return 2;
    }
    // Sound before the game loads any clip; without a device the game plays on silently.
    if (!engine::InstallSdlAudio(engine)) std::cerr << "garage: no sound device; playing silently\n";
    setup(engine);
    window.Run(&StopRequested);
    // The last frame, rendered offscreen like a headless screenshot.
    if (!options.screenshot.empty()) engine::sdl::RenderToPng(engine, options.screenshot);
    engine.Quit();
    return 0;
}

}  // namespace app
