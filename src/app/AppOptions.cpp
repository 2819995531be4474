#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

namespace app {

namespace {

bool ParseWindowSize(const std::string& text, int& w, int& h) {
    char x = 0;
    char extra = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) == 3 && (x == 'x' || x == 'X') && w >= 160 &&
           h >= 120 && w <= 16384 && h <= 16384;
}

void AddClockOption(CLI::App& cli, AppOptions& o) {
    cli.add_option("--clock", o.clockFile,
                   "Headless: keep the wall and steady clocks and the boot id in FILE, moved by every frame and "
                   "saved after it, so later runs go on from there (created when missing)");
}

}  // namespace

ParseResult ParseCommandLine(int argc, char** argv) {
    CLI::App cli{"A children's garage game: repair the client's car at the service stations.", "garage"};
    AppOptions o;
    std::string window;
    double seconds = 0;
    unsigned long long seed = 0;

    cli.add_flag("--headless", o.headless, "Run without a window or sound device, with a fixed 0.02 s frame time");
    auto* secondsOpt =
        cli.add_option("--seconds", seconds, "Stop after N seconds of game time")->check(CLI::PositiveNumber);
    cli.add_option("--script", o.script, "Drive a headless run from a script of commands (wait, tap, drag, ...)")
        ->check(CLI::ExistingFile);
    cli.add_option("--screenshot", o.screenshot, "Write the last frame to FILE.png (rendered offscreen)");
    cli.add_option("--window", window, "Window size as WIDTHxHEIGHT (default 1280x720)");
    cli.add_flag("--fullscreen", o.fullscreen, "Open the window full screen");
    cli.add_option("--data-dir", o.dataDir,
                   "Folder of the stored preferences and the analytics log "
                   "(default $XDG_DATA_HOME/garage, else ~/.local/share/garage)");
    auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source (default: from the clock)");
    AddClockOption(cli, o);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "garage: " << e.what() << "\nRun 'garage --help' for the options.\n";
        return {std::nullopt, 2};
    }
    if (!window.empty() && !ParseWindowSize(window, o.windowWidth, o.windowHeight)) {
        std::cerr << "garage: --window expects WIDTHxHEIGHT, such as 1280x720 (got '" << window << "')\n";
        return {std::nullopt, 2};
    }
    if (secondsOpt->count() > 0) o.seconds = seconds;
    if (seedOpt->count() > 0) o.seed = seed;
    return {o, 0};
}

}  // namespace app
