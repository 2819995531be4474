#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Render/Sprite.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/cleaning/WashStageComponent.h"
#include "game/stations/tools/BrushToolsBuilder.h"
#include "game/stations/tools/PistolToolsBuilder.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/stations/tools/WaterPistolToolsBuilder.h"
#include "game/visit/StageTemplate.h"

namespace game {

// The steps the wash station templates are built with. Positions are world positions: a station's root stands at
// the origin.

// Where the tools of a wash work, around where the car stands during the stages. The pistol layout serves the
// foam pistol and the air gun alike.
struct WashToolsLayout {
    PistolToolsLayout pistol;
    BrushToolsLayout brush;
    WaterPistolToolsLayout water;
};
WashToolsLayout ToolsAround(engine::Vec3 car);

// The catalog's sprites of those names, in order.
std::vector<const engine::Sprite*> WashSprites(engine::Engine& engine, std::initializer_list<const char*> names);

// A stage object `name` under the station with its part registry, listed in the station's components.
template <class Stage>
Stage& AddWashStage(engine::Engine& engine, AbstractModuleModel& station, const char* name) {
    engine::GameObject& object = ToolBuilding::Object(engine, name, station.GetTransform());
    auto& stage = AddStageComponent<Stage>(station, object);
    stage._subProvider = &object.AddComponent<SubModuleProvider>();
    return stage;
}

// A part of the stage, in use, listed in its registry.
template <class T>
T& AddStagePart(WashStageComponent& stage) {
    return ToolBuilding::Part<T>(stage.GetGameObject(), *stage._subProvider.Get(), true);
}

// The foam pistol or the air gun of a stage, with its hose: the hose rises from its machine at the hose start and
// bends towards the tool; at rest it lies in a short coil. Its switch part is listed in the stage's registry.
FoamPistolTools BuildFoamStageTools(engine::Engine& engine, WashStageComponent& stage, const PistolToolsLayout& layout);
AirGunTools BuildAirGunStageTools(engine::Engine& engine, WashStageComponent& stage, const PistolToolsLayout& layout);

// Where the on-demand close-up washes (radiator, windshield) play: the car in the bay, where the station-choice hub
// had it before its lift raised it out of sight.
engine::Vec3 CloseUpCar();

// What the on-demand close-up washes list besides their stages: "CarPlace", which brings the car down into the bay
// as the station initialises, and the station's own lift "Elevator", whose loading screen ends the last step
// (only UseCompliteLoad on). The car's placement comes first.
void AddCloseUpParts(engine::Engine& engine, AbstractModuleModel& station);

}  // namespace game
