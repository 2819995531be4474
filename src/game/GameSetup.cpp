/*
 * Wires the game into an engine: the templates first, then the start-up and game scenes, then, for
 * StartGame, the load of the start-up scene. StartGame goes through RegisterGame, which goes
 * through RegisterGameTemplates, and the overloads without a stage list fill in
 * DefaultVisitStages(). The stage list travels inside the game scene's builder until that scene is
 * built.
 */
#include "game/GameSetup.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/StartUp/StartUpScene.h"
#include "game/stations/bodywork/corrosion/CorrosionStationTemplate.h"
#include "game/stations/bodywork/derust/DerustStationTemplate.h"
#include "game/stations/bodywork/paint/PaintStationTemplate.h"
#include "game/stations/bodywork/puzzle/PuzzleStationTemplate.h"
#include "game/stations/cleaning/wash/WashStationTemplate.h"
#include "game/stations/mechanical/engine/EngineStationTemplate.h"
#include "game/stations/mechanical/inflation/InflationStationTemplate.h"
#include "game/stations/mechanical/wheel/WheelStationTemplate.h"
#include "game/visit/StandIn/StandInTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

// The configuration loader builds every station template ModuleConfig names, so they are registered with the rest.
void RegisterGameTemplates() {
    RegisterCarTemplates();
    RegisterWashStationTemplates();
    RegisterPuzzleStationTemplates();
    RegisterEngineStationTemplates();
    RegisterWheelStationTemplates();
    RegisterInflationStationTemplates();
    RegisterVisitStageTemplates();
    RegisterPaintStationTemplates();
    RegisterDerustStationTemplates();
    RegisterCorrosionStationTemplates();
    RegisterStandInTemplates();
}

void RegisterGame(engine::Engine& engine) {
    RegisterGame(engine, DefaultVisitStages());
}

void RegisterGame(engine::Engine& engine, const std::vector<std::string>& stages) {
    // Templates go in before the scenes, so a scene that is built later can find them by name.
    RegisterGameTemplates();
    engine.Scenes().Register(StartUpSceneIndex, "Loading", &BuildStartUpScene);
    // `stages` is captured by value because the builder can run long after this call, when the
    // caller's vector may be gone.
    engine.Scenes().Register(GameSceneIndex, "Game",
                             [stages](engine::Engine& e, engine::Scene& scene) { BuildGameScene(e, scene, stages); });
}

void StartGame(engine::Engine& engine) {
    StartGame(engine, DefaultVisitStages());
}

void StartGame(engine::Engine& engine, const std::vector<std::string>& stages) {
    RegisterGame(engine, stages);
    // The load refers to the scene by index, so it has to follow the registration.
    engine.Scenes().LoadScene(StartUpSceneIndex);
}

}  // namespace game
