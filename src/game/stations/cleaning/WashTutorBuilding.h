#pragma once

#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/cleaning/WashStageBuilding.h"
#include "game/stations/tools/IdleTutorComponent.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/stations/tools/TutorKitBuilder.h"

namespace game {

class SubBrushRotateComponent;

// An on-demand wash's idle tutor as its template lays it out: the tutor, its kit and its object, under which the
// stages' ghosts are added in the order of the tutor's stage types. The references live as long as the station.
struct WashTutorKit {
    IdleTutorComponent& Tutor;
    TutorKitParts Parts;
    engine::Transform& Root;
    SubModuleProvider& Provider;
};

// The tutor T as the object "Tutor" under the station, listed after the station's stages, with the kit for
// `stages` stages; the ghosts come with the Add…Ghost calls below, one per stage in order.
template <class T>
WashTutorKit AddWashTutor(engine::Engine& engine, AbstractModuleModel& station, int stages) {
    engine::GameObject& object = ToolBuilding::Object(engine, "Tutor", station.GetTransform());
    auto& tutor = object.AddComponent<T>();
    auto& provider = object.AddComponent<SubModuleProvider>();
    tutor._subProvider = &provider;
    station.ComponentProvider->Components.emplace_back(&tutor);
    TutorKitParts parts = BuildTutorKit(engine, object.GetTransform(), provider, {.Stages = stages});
    return {tutor, parts, object.GetTransform(), provider};
}

// A carried tool's stage (foam pistol, air gun): the hand's path from the tool's working point over the car at
// `car`, and the ghost tool `sprite` resting under the real tool's working point. Gives the ghost.
engine::Transform& AddCarriedToolGhost(engine::Engine& engine, WashTutorKit& kit, const char* sprite,
                                       const PistolToolsLayout& tools, engine::Vec3 car);
// The ghost hose of a carried tool's ghost, laid along the station's own hose and shown by the tutor's SetHose.
void AddGhostHose(engine::Engine& engine, WashTutorKit& kit, const PistolToolsLayout& tools, engine::Transform& ghost);
// The radiator tutor's hose set (SubTutorHoseRender): one ghost hose per carried tool's ghost, in stage order.
void AddGhostHoseSet(engine::Engine& engine, WashTutorKit& kit, const PistolToolsLayout& tools,
                     const std::vector<engine::Transform*>& ghosts);
// The brush stage: the hand's path across the car from where the brush works, the ghost brush head (clear until a
// pass fades it in) riding with the hand, and its spin through the frames of `frames`, the real brush's.
void AddBrushGhost(engine::Engine& engine, WashTutorKit& kit, const BrushToolsLayout& brush, engine::Vec3 car,
                   const SubBrushRotateComponent& frames);
// A water stage: the hand's path across the car, the ghost pistol riding under the real pistol's body (`stage`'s
// "WaterPistol", parked out of sight until the stage) and turning towards the ghost jet's end, the ghost jet (two
// lines) and its splash.
void AddWaterGhost(engine::Engine& engine, WashTutorKit& kit, engine::GameObject& stage,
                   const WaterPistolToolsLayout& water, engine::Vec3 car);
// The body tutor's shade over the garage, under the raised ghosts.
void AddTutorShade(engine::Engine& engine, WashTutorKit& kit);

}  // namespace game
