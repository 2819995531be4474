/*
 * Builds the object trees of the two paint station forms and registers them by name. One function
 * template makes both, so they differ only in module class and name, and a change to it reaches
 * both. The root comes first and each part is hung below it. Progress points are not built with
 * the station: the layer is given their builder as a function pointer and calls it once per point
 * when it lays them out.
 */
#include "game/stations/bodywork/paint/PaintStationTemplate.h"

#include <utility>

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/stations/bodywork/paint/PaintModule.h"
#include "game/stations/bodywork/paint/PaintModuleDynamic.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

namespace {

using B = ToolBuilding;

constexpr float kPointRadius = 0.05f;
constexpr float kDriveTime = 2.5f;

// An invisible point with a small trigger; its template is the paint layer's.
SubPaintProgressPointComponent& BuildProgressPoint(engine::Engine& engine, engine::Transform& parent) {
    // The parent is the body's transform when CreateProgressPoints calls this, so the point
    // travels with the car. The caller sets its place afterwards.
    engine::GameObject& object = engine.CreateGameObject("ProgressPoint", &parent);
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(kPointRadius);
    auto& point = object.AddComponent<SubPaintProgressPointComponent>();
    point._collider = &trigger;
    return point;
}

// The registry lists the drive, the layer, the palette, the can and the finish, in that order.
template <class TModule>
engine::GameObject& BuildPaintStation(engine::Engine& engine, const char* name) {
    // Both forms pass ModuleType::PaintModule, so the type does not tell them apart.
    auto& station = BuildStageRoot<TModule>(engine, name, ModuleType::PaintModule);
    engine::Transform& root = station.GetTransform();
    auto& drive = AddStageComponent<PaintMoveComponent>(station, B::Object(engine, "Drive", root));
    drive._movableSpeed = kDriveTime;
    BuildPaintLayer(engine, station, root);
    PaintSelectColorComponent& palette = BuildPalette(engine, station, root);
    // The palette is built in its own statement before the can. As two arguments of one call their
    // order would be unspecified, and with it the registry order.
    WirePaletteToCan(palette, BuildPaintCan(engine, station, root));
    AddStageComponent<PaintWinParticlesComponent>(station, B::Object(engine, "Win", root));
    return station.GetGameObject();
}

// Feeds the name list of PaintStationTemplates only. RegisterPaintStationTemplates names the
// builders itself, so a new form has to be added in both places.
const std::pair<const char*, engine::GameObject& (*)(engine::Engine&)> kTemplates[] = {
    {"PaintModule", &BuildPaintModule},
    {"PaintModuleDynamic", &BuildPaintModuleDynamic},
};

}  // namespace

PaintVisualStateComponent& BuildPaintLayer(engine::Engine& engine, AbstractModuleModel& station,
                                           engine::Transform& parent) {
    auto& layer = AddStageComponent<PaintVisualStateComponent>(station, B::Object(engine, "Layer", parent));
    // Stores the function's address; no point is created here. CreateProgressPoints throws if this
    // was not set.
    layer._progressPointPrefab = &BuildProgressPoint;
    return layer;
}

engine::GameObject& BuildPaintModule(engine::Engine& engine) {
    return BuildPaintStation<PaintModule>(engine, "PaintModule");
}

engine::GameObject& BuildPaintModuleDynamic(engine::Engine& engine) {
    return BuildPaintStation<PaintModuleDynamic>(engine, "PaintModuleDynamic");
}

// The fixed-route form is a stage a stage list (--stages) may name.
void RegisterPaintStationTemplates() {
    RegisterStageTemplate("PaintModule", &BuildPaintModule);
    engine::Templates::Register("PaintModuleDynamic", &BuildPaintModuleDynamic);
}

const std::vector<std::string>& PaintStationTemplates() {
    // Filled on the first call and shared by later ones, so the returned reference stays valid
    // after the call.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& row : kTemplates) list.emplace_back(row.first);
        return list;
    }();
    return names;
}

}  // namespace game
