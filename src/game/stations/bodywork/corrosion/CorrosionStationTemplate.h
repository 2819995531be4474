#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class DerustElevatorComponent;

// The corrosion-elimination station's templates: "EliminationCorrosionModule", the fixed-route stage a visit's
// stage list may name, and "EliminationCorrosionModuleDynamic", the station ModuleConfig gives the hub for
// EliminationCorrosionModule. Both are built inactive with the derust parts under "Derust" (the layer, the grinder
// "Derust/Grinder/Tool", the unused derust finish, the microbes), the lift "Lift", and the paint parts under
// "Paint" (the palette, the layer, the spray can "Paint/SprayCan/Can", the finish).
engine::GameObject& BuildEliminationCorrosionModule(engine::Engine& engine);
engine::GameObject& BuildEliminationCorrosionModuleDynamic(engine::Engine& engine);
void RegisterCorrosionStationTemplates();
const std::vector<std::string>& CorrosionStationTemplates();

}  // namespace game
