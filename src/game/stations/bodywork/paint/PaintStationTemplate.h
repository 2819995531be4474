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
class PaintSelectColorComponent;
class PaintToolComponent;
class PaintVisualStateComponent;

// The paint station's templates, registered under their module classes' names: "PaintModule", the fixed-route
// stage a visit's stage list names, and "PaintModuleDynamic", the station ModuleConfig gives the hub for
// PaintModule. Both are built inactive (a station shows itself when it starts) with the drive "Drive", the paint
// layer "Layer", the palette "Palette" (five buttons "Palette/Panel/Button0" to "Button4"), the spray can
// "SprayCan" (the can "SprayCan/Can", its pulse and its hint paw) and the unused finish "Win".
engine::GameObject& BuildPaintModule(engine::Engine& engine);
engine::GameObject& BuildPaintModuleDynamic(engine::Engine& engine);
void RegisterPaintStationTemplates();
const std::vector<std::string>& PaintStationTemplates();

// The parts of a paint task the corrosion station shares, under `parent` and listed in `station`'s components:
// the palette "Palette", and the spray can "SprayCan" with its parts, its pulse and its hint paw. Wire the palette
// to the can so that it recolours the can's patch, spray particles and spray line.
PaintSelectColorComponent& BuildPalette(engine::Engine& engine, AbstractModuleModel& station,
                                        engine::Transform& parent);
PaintToolComponent& BuildPaintCan(engine::Engine& engine, AbstractModuleModel& station, engine::Transform& parent);
// The paint layer "Layer" with its progress-point template, under `parent` and listed in `station`'s components.
PaintVisualStateComponent& BuildPaintLayer(engine::Engine& engine, AbstractModuleModel& station,
                                           engine::Transform& parent);
void WirePaletteToCan(PaintSelectColorComponent& palette, PaintToolComponent& can);

}  // namespace game
