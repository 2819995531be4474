#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class AbstractModuleModel;
class DerustMicrobeComponent;
class DerustToolComponent;
class DerustVisualStateComponent;
class DerustWinParticlesComponent;

// The derust station's templates: "DerustModule", the fixed-route stage with rust microbes that a visit's stage
// list may name, and "DerustModuleDynamic", the station ModuleConfig gives the hub for DerustModule. Both are
// built inactive with the drive "Drive", the microbes "Microbes" (fixed-route only), the derust layer "Layer",
// the grinder "Grinder" (the grinder "Grinder/Tool", its disc "Grinder/Tool/Disc", its pulse and its hint paw) and
// the finish "Win".
engine::GameObject& BuildDerustModule(engine::Engine& engine);
engine::GameObject& BuildDerustModuleDynamic(engine::Engine& engine);
void RegisterDerustStationTemplates();
const std::vector<std::string>& DerustStationTemplates();

// The derust parts the corrosion station shares, under `parent` and listed in `station`'s components.
DerustVisualStateComponent& BuildDerustLayer(engine::Engine& engine, AbstractModuleModel& station,
                                             engine::Transform& parent);
DerustMicrobeComponent& BuildDerustMicrobes(engine::Engine& engine, AbstractModuleModel& station,
                                            engine::Transform& parent);
DerustToolComponent& BuildGrinder(engine::Engine& engine, AbstractModuleModel& station, engine::Transform& parent);
DerustWinParticlesComponent& BuildDerustWin(engine::Engine& engine, AbstractModuleModel& station,
                                            engine::Transform& parent);

}  // namespace game
