// Plays the real game in a window for a fixed span of real time and reports what a player's machine would feel:
// frame work times (from the start of a frame to its present, by the process's steady clock), frame rate, and the
// resident memory over the run. The menu shows first; after `--menu` seconds the play button is tapped and the
// visit runs for `--visit` seconds. Meant for SDL's offscreen video driver with the software renderer, which it
// selects unless the environment already chose a driver:
//
//   window_run --menu 10 --visit 20 [--vsync] [--rss-every 10] [--capture PREFIX] [--data-in DIR]
//
// --vsync asks the renderer to claim vsync (which the offscreen driver then does not honour); SDL's software renderer
// claims it either way. --capture writes the
// window's frame as PREFIX-menu.png and PREFIX-visit.png just before each phase ends. The game's preferences and
// analytics go to a fresh folder in DIR (default: the system's temporary folder), removed at the end; a folder on
// a busy disk shows the preference flush's fsync as long frames.

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/AppServices.h"
#include "engine/Core/Engine.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Sdl/GameWindow.h"
#include "engine/Sdl/SdlAudioBackend.h"
#include "game/GameSetup.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    double menuSeconds = 10;
    double visitSeconds = 20;
    bool vsync = false;
    double rssEvery = 10;
    std::string capture;
    std::string dataParent;  // where the run's data folder goes (default: the system's temporary folder)
};

struct PhaseStats {
    std::string name;
    std::vector<double> work;  // ms per frame
    std::vector<double> at;    // s since the start, per frame
    std::vector<double> cpu;   // ms of this thread's processor time per frame (tells work from waiting)
    double seconds = 0;
};

struct Run {
    Options options;
    engine::Engine* engine = nullptr;
    engine::sdl::GameWindow* window = nullptr;
    Clock::time_point start;
    Clock::time_point frameStart;
    double frameCpuStart = 0;
    std::vector<PhaseStats> phases{{"menu", {}, {}, {}, 0}, {"visit", {}, {}, {}, 0}};
    int phase = 0;
    bool captured = false;
    double nextRss = 0;
    std::vector<std::pair<double, long>> rss;  // (seconds, kB)
};

Run g_run;

double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

long StatusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
    }
    return -1;
}

double PhaseEnd(int phase) {
    return phase == 0 ? g_run.options.menuSeconds : g_run.options.menuSeconds + g_run.options.visitSeconds;
}

void TapPlay() {
    engine::GameDriver driver(*g_run.engine);
    const char* path = "GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton";
    engine::GameObject* button = driver.Find(path);
    if (!button) {
        std::fprintf(stderr, "window_run: no %s after the menu span\n", path);
        return;
    }
    engine::Vec2 at = driver.ScreenPointOf(*button);
    driver.PointerDown(0, at);
    driver.PointerUp(0, at);
}

// Called by the window before each frame: moves from the menu to the visit, samples memory, ends the run.
bool Stop() {
    double t = Since(g_run.start);
    if (t >= g_run.nextRss) {
        g_run.rss.emplace_back(t, StatusKb("VmRSS:"));
        g_run.nextRss += g_run.options.rssEvery;
    }
    if (!g_run.options.capture.empty() && !g_run.captured && t >= PhaseEnd(g_run.phase) - 0.5) {
        g_run.window->CaptureNextFrame(g_run.options.capture + "-" + g_run.phases[g_run.phase].name + ".png");
        g_run.captured = true;
    }
    if (t < PhaseEnd(g_run.phase)) return false;
    g_run.phases[g_run.phase].seconds = t - (g_run.phase == 0 ? 0 : PhaseEnd(0));
    if (g_run.phase == 1) return true;
    TapPlay();
    g_run.phase = 1;
    g_run.captured = false;
    return false;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * (v.size() - 1) + 0.5))];
}

void Report() {
    std::printf("window_run: vsync %s\n", g_run.options.vsync ? "claimed" : "off");
    for (const PhaseStats& p : g_run.phases) {
        if (p.work.empty()) continue;
        double fps = p.seconds > 0 ? p.work.size() / p.seconds : 0;
        std::printf(
            "  %-5s frames %zu (%.1f fps)  work ms: first %.2f  median %.2f  p95 %.2f  max %.2f  (cpu ms: "
            "median %.2f  max %.2f)\n",
            p.name.c_str(), p.work.size(), fps, p.work.front(), Percentile(p.work, 0.5), Percentile(p.work, 0.95),
            *std::max_element(p.work.begin(), p.work.end()), Percentile(p.cpu, 0.5),
            *std::max_element(p.cpu.begin(), p.cpu.end()));
        std::printf("        frames over 16.7 ms:");
        for (size_t i = 0; i < p.work.size(); ++i) {
            if (p.work[i] > 1000.0 / 60) std::printf(" %.0f ms (cpu %.0f) at %.2f s;", p.work[i], p.cpu[i], p.at[i]);
        }
        std::printf("\n");
    }
    std::printf("  rss kB at s:");
    for (auto& [t, kb] : g_run.rss) std::printf(" %.0f:%ld", t, kb);
    std::printf("\n  peak rss kB %ld\n", StatusKb("VmHWM:"));
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : "0"; };
        if (a == "--menu") {
            o.menuSeconds = std::atof(next());
        } else if (a == "--visit") {
            o.visitSeconds = std::atof(next());
        } else if (a == "--vsync") {
            o.vsync = true;
        } else if (a == "--rss-every") {
            o.rssEvery = std::max(0.1, std::atof(next()));
        } else if (a == "--capture") {
            o.capture = next();
        } else if (a == "--data-in") {
            o.dataParent = next();
        } else {
            std::fprintf(stderr, "window_run: unknown option %s\n", a.c_str());
            return std::nullopt;
        }
    }
    return o;
}

void HookFrameTimes(engine::Engine& engine) {
    engine.AddPhaseHook(engine::Phase::Poll, INT_MIN, [] {
        g_run.frameStart = Clock::now();
        g_run.frameCpuStart = ThreadCpuSeconds();
    });
    engine.AddPhaseHook(engine::Phase::Render, INT_MAX, [] {
        PhaseStats& p = g_run.phases[g_run.phase];
        p.work.push_back(Since(g_run.frameStart) * 1000);
        p.at.push_back(Since(g_run.start));
        p.cpu.push_back((ThreadCpuSeconds() - g_run.frameCpuStart) * 1000);
    });
}

}  // namespace

int main(int argc, char** argv) {
    auto options = Parse(argc, argv);
    if (!options) return 2;
    g_run.options = *options;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_VSYNC", options->vsync ? "1" : "0", 1);
    std::filesystem::path parent = options->dataParent.empty() ? std::filesystem::temp_directory_path()
                                                               : std::filesystem::path(options->dataParent);
    std::filesystem::path data = parent / ("window_run." + std::to_string(getpid()));

    engine::Engine engine;
    engine::sdl::GameWindow window(engine);
    if (!window.Open({})) return 2;
    engine::InstallSdlAudio(engine);
    app::AppOptions appOptions;
    appOptions.dataDir = data.string();
    appOptions.seed = 1;
    app::ConfigureServices(engine, appOptions);
    HookFrameTimes(engine);
    g_run.engine = &engine;
    g_run.window = &window;
    g_run.start = Clock::now();
    game::StartGame(engine);
    window.Run(&Stop);
    Report();
    engine.Quit();
    std::filesystem::remove_all(data);
    return 0;
}
