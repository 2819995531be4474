#pragma once

#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Vec.h"
#include "engine/Driver/GameDriver.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"

// The start every station bench shares: the game with one fixed-route station as its whole stage list (as
// `--stages NAME` plays it), its scene settled, and a client of `car` brought in. The station's objects lie under
// "GameScene/ModuleSystem/Stages/NAME".
struct StationAlone {
    engine::Engine engine;
    engine::GameDriver driver{engine};

    StationAlone(const std::string& station, game::EntitySelectType car) {
        game::RegisterGame(engine, {station});
        engine.Scenes().LoadScene(game::GameSceneIndex);
        engine.StepSeconds(2.5);
        Modules().StartGame(static_cast<int>(car));
    }
    // A finger still down is lifted: the input's pointer state outlives the engine, and the next bench's press
    // would not reach its tool.
    ~StationAlone() {
        driver.PointerUpWorld(0, {});
        engine.Step();
    }
    StationAlone(const StationAlone&) = delete;
    StationAlone& operator=(const StationAlone&) = delete;

    game::ModuleSystem& Modules() { return *driver.Find("GameScene/ModuleSystem")->GetComponent<game::ModuleSystem>(); }
    game::AbstractModuleModel& Station() { return *Modules()._allModulesList.front().Get(); }
    game::EntityBaseModel& Car() { return *dynamic_cast<game::EntityBaseModel*>(Modules().Model.Get()); }

    // One frame of a held finger swept to and fro along `sweep`; `frame` counts the frames swept so far.
    void SweepFrame(const std::vector<engine::Vec3>& sweep, size_t& frame) {
        size_t leg = frame++ % (2 * sweep.size());
        driver.PointerMoveWorld(0, sweep[leg < sweep.size() ? leg : 2 * sweep.size() - 1 - leg]);
        engine.Step();
    }
};
