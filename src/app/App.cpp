#include "app/App.h"

#include <unistd.h>

#include <csignal>
#include <iostream>

#include "app/AppServices.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "engine/Core/Engine.h"
#include "game/GameSetup.h"

namespace app {

namespace {

// How long a stop request waits for the frame loop to see it. A frame stuck in a long load must not keep the game
// alive: past this the process ends by the signal it was sent. Every write already on disk is whole.
constexpr unsigned kStopGraceSeconds = 2;

volatile std::sig_atomic_t g_stopRequested = 0;
volatile std::sig_atomic_t g_stopSignal = 0;

// Only async-signal-safe calls: signal, raise, alarm.
void EndBySignal(int) {
    std::signal(g_stopSignal, SIG_DFL);
    std::raise(g_stopSignal);
}

void OnStopSignal(int signal) {
    if (g_stopRequested) {
        // A second request does not wait again.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    g_stopSignal = signal;
    g_stopRequested = 1;
    ::alarm(kStopGraceSeconds);
}

void ListenForStop() {
    std::signal(SIGALRM, EndBySignal);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

}  // namespace

bool StopRequested() {
    return g_stopRequested != 0;
}

int Run(const AppOptions& options) {
    ListenForStop();
    if (auto problem = UseDataFolder(options)) {
        std::cerr << "garage: " << *problem << "\n";
        return 2;
    }
    auto setup = [&options](engine::Engine& engine) {
        ConfigureServices(engine, options);
        if (options.stages.empty()) {
            game::StartGame(engine);
        } else {
            game::StartGame(engine, options.stages);
        }
    };
    return options.headless ? RunHeadless(options, setup) : RunWindow(options, setup);
}

}  // namespace app
