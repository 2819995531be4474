/*
 * Turns the command line into an AppOptions value, or into an exit status when the run should not
 * go on. Simple flags and paths are bound straight to the options by CLI11, while the window size,
 * seconds, seed and stage list arrive as text and pass through the helpers here, which apply their
 * own ranges and messages. Checks run in a fixed order after the parse, and the first one that
 * fails prints its reason to stderr and ends with status 2.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/Driver/Script.h"
#include "game/GameSetup.h"
#include "game/visit/VisitStages.h"

namespace app {

namespace {

// Accepts exactly number, x or X, number. The fourth conversion is there to catch trailing text:
// "1280x720" fills three fields and passes, "1280x720p" fills four and is refused. Width must lie
// in 160 to 16384 and height in 120 to 16384. Note that w and h may already be overwritten when
// the result is false.
bool ParseWindowSize(const std::string& text, int& w, int& h) {
    char x = 0;
    char extra = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) == 3 && (x == 'x' || x == 'X') && w >= 160 &&
           h >= 120 && w <= 16384 && h <= 16384;
}

// The longest run --seconds may ask for. Far beyond any test, and its frame count still fits every counter.
constexpr double kMaxSeconds = 1e6;

// Seconds of game time: a finite number above 0 and at most kMaxSeconds.
std::optional<double> ParseSeconds(const std::string& text) {
    char* end = nullptr;
    double seconds = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "5s" leaves end on the 's' and is
    // refused. It also reads "inf" and "nan", which is why the finite test is needed.
    if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds <= 0 || seconds > kMaxSeconds) {
        return std::nullopt;
    }
    return seconds;
}

// A whole number that fits the seed's 64 bits; anything else is refused, never clamped.
std::optional<unsigned long long> ParseSeed(const std::string& text) {
    unsigned long long seed = 0;
    const char* last = text.data() + text.size();
    // from_chars takes no leading space or sign for an unsigned type and reports overflow as an
    // error, so "-1" and 18446744073709551616 both fail. For "12a" it succeeds but stops early,
    // which the comparison with last catches.
    auto [end, error] = std::from_chars(text.data(), last, seed);
    if (text.empty() || error != std::errc() || end != last) return std::nullopt;
    return seed;
}

// --seconds and --seed as the run reads them; false, with the reason printed, for a value outside their range.
bool ReadNumbers(const CLI::Option& secondsOpt, const std::string& seconds, const CLI::Option& seedOpt,
                 const std::string& seed, AppOptions& o) {
    // The count tells an option that was not given, which leaves the optional empty, from one
    // given with a bad value.
    if (secondsOpt.count() > 0) {
        o.seconds = ParseSeconds(seconds);
        if (!o.seconds) {
            // The cast prints the limit as 1000000; the double itself would come out as 1e+06.
            std::cerr << "garage: --seconds expects a number of seconds above 0 and at most " << long(kMaxSeconds)
                      << " (got '" << seconds << "')\n";
            return false;
        }
    }
    if (seedOpt.count() > 0) {
        o.seed = ParseSeed(seed);
        if (!o.seed) {
            std::cerr << "garage: --seed expects a whole number from 0 to "
                      << std::numeric_limits<unsigned long long>::max() << " (got '" << seed << "')\n";
            return false;
        }
    }
    return true;
}

// --stages NAME,NAME,...: each name a stage template, none twice.
bool ReadStages(const CLI::Option& option, const std::string& text, AppOptions& o) {
    if (option.count() == 0) return true;
    std::stringstream list(text);
    for (std::string name; std::getline(list, name, ',');) o.stages.push_back(name);
    // getline yields nothing after a final comma, so "A,B," would pass as two names. The empty
    // name added here keeps the stray comma visible to the list check.
    if (!text.empty() && text.back() == ',') o.stages.emplace_back();
    // The stations register their fixed-route forms as stages with the game's templates.
    game::RegisterGameTemplates();
    std::string problem = game::CheckVisitStageList(o.stages);
    if (problem.empty()) return true;
    std::cerr << "garage: --stages: " << problem << "\n";
    return false;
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
    // These stay text until CLI11 is done, so that the checks below decide what is accepted and
    // word the refusal.
    std::string window;
    std::string seconds;
    std::string seed;
    std::string stages;

    cli.add_flag("--headless", o.headless, "Run without a window or sound device, with a fixed 0.02 s frame time");
    auto* secondsOpt =
        cli.add_option("--seconds", seconds, "Stop after N seconds of game time (above 0, at most 1000000)");
    cli.add_option("--script", o.script, "Drive a headless run from a script of commands (listed below)")
        ->check(CLI::ExistingFile);
    cli.footer(std::string("Script commands, one a line ('#' starts a comment):\n") + engine::Script::Usage());
    cli.add_option("--screenshot", o.screenshot, "Write the last frame to FILE.png (rendered offscreen)");
    cli.add_option("--window", window, "Window size as WIDTHxHEIGHT (default 1280x720)");
    cli.add_flag("--fullscreen", o.fullscreen, "Open the window full screen");
    cli.add_option("--data-dir", o.dataDir,
                   "Folder of the stored preferences and the analytics log "
                   "(default $XDG_DATA_HOME/garage, else ~/.local/share/garage)");
    auto* seedOpt =
        cli.add_option("--seed", seed, "Seed of the random source, a whole number (default: from the clock)");
    AddClockOption(cli, o);
    auto* stagesOpt = cli.add_option("--stages", stages,
                                     "The visit's stages in order, NAME,NAME,... (default: ClientArrivalModule,"
                                     "ScanningModule,WinModule,ClientDepartureModule)");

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
    if (!ReadNumbers(*secondsOpt, seconds, *seedOpt, seed, o)) return {std::nullopt, 2};
    if (!ReadStages(*stagesOpt, stages, o)) return {std::nullopt, 2};
    return {o, 0};
}

}  // namespace app
