// validate-assets [--assets DIR]: loads every asset of the folder (the game's assets by default) and checks every
// reference. Prints the problems, one a line, and exits 1 when there is any; 0 when all is sound.
#include <CLI/CLI.hpp>
#include <iostream>

#include "AssetValidator.h"
#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Services/Paths.h"

int main(int argc, char** argv) {
    CLI::App app("Checks the game's assets and every reference between them.", "validate-assets");
    std::string assets = engine::Paths::Assets().string();
    app.add_option("--assets", assets, "the assets folder")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetConsoleEnabled(false);
    std::vector<std::string> problems;
    {
        engine::Engine engine;
        problems = validator::AssetValidator(engine, assets).Run();
    }
    engine::Log::SetConsoleEnabled(true);
    if (problems.empty()) {
        std::cout << "validate-assets: " << assets << ": no problems\n";
        return 0;
    }
    std::cout << "validate-assets: " << assets << ": " << problems.size() << " problem(s)\n";
    for (const std::string& problem : problems) std::cout << problem << "\n";
    return 1;
}
