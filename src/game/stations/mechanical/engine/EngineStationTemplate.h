#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// The engine station's templates, each an inactive root named after its module class (a station shows itself when
// it starts) of type EngineModule, holding its steps "AirGunStep", "BrokenGearsStep", "NewGearsStep" and
// "FluidsStep", listed in that order:
// - "EngineModuleDynamic", the station ModuleConfig gives the hub: also the idle tutorial "EngineTutor" and its lift
//   "Elevator" (only its LoadWindow move is used, so it stands out of sight), whose UseCompliteLoad ends step 5;
// - "EngineModule", the fixed-route stage a stage list names.
engine::GameObject& BuildEngineModuleDynamic(engine::Engine& engine);
engine::GameObject& BuildEngineModule(engine::Engine& engine);
// The fixed-route form under the wheel-inflation name; no template name is registered for it.
engine::GameObject& BuildInflatingWheelModule(engine::Engine& engine);

// Registers "EngineModuleDynamic" and the stage template "EngineModule"; the game calls it before its
// configuration loads.
void RegisterEngineStationTemplates();

}  // namespace game
