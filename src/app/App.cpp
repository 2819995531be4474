#include "app/App.h"

#include <csignal>

#include "app/AppServices.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "engine/Core/Engine.h"
#include "game/GameSetup.h"

namespace app {

namespace {
volatile std::sig_atomic_t g_stopRequested = 0;
void OnStopSignal(int) { g_stopRequested = 1; }
}  // namespace

bool StopRequested() { return g_stopRequested != 0; }

int Run(const AppOptions& options) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    auto setup = [&options](engine::Engine& engine) {
        ConfigureServices(engine, options);
        game::StartGame(engine);
    };
    return options.headless ? RunHeadless(options, setup) : RunWindow(options, setup);
}

}  // namespace app
