#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace validator {

// Loads every asset of one assets folder and checks every reference between them: the configurations against the
// car and station templates (through the game's own configuration loader), the generation configurations against
// the car skeleton, the sprite catalogs (each name once across them) against every sprite a template, a skeleton
// or a configuration draws, the skeletons against their name enumerations and the launchers' tables, the clip
// catalog against the clips the audio system and the timer's player use, and the scene rules of the audio system
// and the parental gate, and the start-up files (settings, log colours). A check that fails outright is reported as a
// problem, never as a crash. The engine must be the current one and stay otherwise unused.
class AssetValidator {
public:
    AssetValidator(engine::Engine& engine, std::filesystem::path assets);

    // One line per problem, naming the file or object, the field and the rule; empty when all is sound.
    std::vector<std::string> Run();

private:
    // Runs one check; an exception it throws (a broken skeleton a builder loads, a scene rule) is one problem, and
    // the other checks still run.
    void Guarded(const std::string& what, const std::function<void()>& check);
    // The configuration asset at `path` loads as a T; a missing file is a problem too.
    template <class T>
    void Require(const std::string& path);
    void CheckCatalogs();
    void CheckStartUpFiles();
    void CheckConfigurations();
    void CheckSkeletons();
    void CheckCarTemplates(engine::GameObject& holder);
    void CheckSceneParts(engine::GameObject& holder);
    // The scanning stage among the scene parts against the cars it scans.
    void CheckScanningStage(engine::GameObject& holder);
    // Its station choice against the cars and the station templates.
    void CheckStationChoices(engine::GameObject& holder);
    // The engine station's templates and the station configuration's use of the engine's forms.
    void CheckEngineStations(engine::GameObject& holder);
    // The wheel station's forms against its scene rules.
    void CheckWheelStations();
    // Every sprite drawn under `root` is in a catalog, every launcher table names real animations of its skeleton
    // and every animation of that skeleton's name enumeration.
    void CheckBuilt(engine::GameObject& root);
    void Problem(std::string line);

    engine::Engine& _engine;
    std::filesystem::path _assets;
    std::vector<std::string> _problems;
    // The most gears any car template breaks per visit, which the engine station's conveyor must serve.
    int _mostBrokenGears = 0;
    int _mostPuzzleParts = 0;
};

}  // namespace validator
