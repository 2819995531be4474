#include "app/App.h"

#include <csignal>
#include <iostream>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"

namespace app {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void OnStopSignal(int) { g_stopRequested = 1; }

int RunHeadless(const AppOptions& options) {
    engine::Engine engine;
    double seconds = options.seconds.value_or(10.0);
    long frames = static_cast<long>(seconds / engine.FrameTime() + 0.5);
    for (long i = 0; i < frames && !g_stopRequested && !engine.QuitRequested(); ++i) engine.Step();
    engine.Quit();
    return 0;
}

}  // namespace

int Run(const AppOptions& options) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    if (!options.headless) {
        std::cerr << "garage: the window front end is not built yet; use --headless\n";
        return 2;
    }
    return RunHeadless(options);
}

}  // namespace app
