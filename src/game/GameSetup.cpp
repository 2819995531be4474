#include "game/GameSetup.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/StartUp/StartUpScene.h"
#include "game/stations/bodywork/paint/PaintStationTemplate.h"
#include "game/stations/cleaning/wash/WashStationTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

void RegisterGame(engine::Engine& engine) {
    RegisterCarTemplates();
    RegisterWashStationTemplates();
    RegisterVisitStageTemplates();
    RegisterPaintStationTemplates();
    engine.Scenes().Register(StartUpSceneIndex, "Loading", &BuildStartUpScene);
    engine.Scenes().Register(GameSceneIndex, "Game", &BuildGameScene);
}

void StartGame(engine::Engine& engine) {
    RegisterGame(engine);
    engine.Scenes().LoadScene(StartUpSceneIndex);
}

}  // namespace game
