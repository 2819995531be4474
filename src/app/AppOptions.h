#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct AppOptions {
    bool headless = false;
    std::optional<double> seconds;
    std::string script;
    std::string screenshot;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::string dataDir;
    std::optional<unsigned long long> seed;
    // Headless only: the file holding the run's wall and steady clocks and boot id (see FileClock).
    std::string clockFile;
    // The visit's stage templates in order; empty for the game's own list.
    std::vector<std::string> stages;
};

// Parses argv. Returns the options, or an exit status: 0 after --help, 2 for a bad option (message printed).
struct ParseResult {
    std::optional<AppOptions> options;
    int exitStatus = 0;
};
ParseResult ParseCommandLine(int argc, char** argv);

}  // namespace app
