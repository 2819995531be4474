/*
 * Builds the two station templates in code and registers them by name. One template function makes
 * both: a stage root, then the drive, the optional microbes, the layer, the grinder and the
 * finish, each added to the station's components. The part builders stand outside the unnamed
 * namespace so that another station can call them too. Stains and microbes are not built here;
 * their builder functions are stored as prefabs.
 */
#include "game/stations/bodywork/derust/DerustStationTemplate.h"

#include "engine/Core/Engine.h"
#include "engine/Core/SceneManager.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/bodywork/derust/DerustModule.h"
#include "game/stations/bodywork/derust/DerustModuleDynamic.h"
#include "game/stations/bodywork/derust/DerustStationLayout.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/visit/StageTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

// Declared outside the unnamed namespace so that it links to a definition in another source file,
// whose signature must match this one.
SubMicrobeComponent& BuildRustMicrobe(engine::Engine& engine, engine::Transform& parent);

namespace {

using B = ToolBuilding;
using Layout = DerustStationLayout;

// The first name is also the picture a new stain is built with; all three go into the layer's
// choice of sprites.
constexpr const char* kStains[] = {"derust_rust_stain_1", "derust_rust_stain_2", "derust_rust_stain_3"};
// From here to the grinding spot at 2.5 the car covers 21.33 units.
constexpr engine::Vec3 kDriveStart{-18.83f, 0, 0};
constexpr float kDriveTime = 2.5f;
// May not exceed the stains of the car with the fewest, or CheckDerustStation reports it: a car
// with one rust position would already break the rule.
constexpr int kMicrobes = 2;
constexpr float kFinishTime = 1.5f;

// A stain drawn over the body only, with a small trigger for the grinder.
SubRustPointComponent& BuildRustStain(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& object = engine.CreateGameObject("RustStain", &parent);
    auto& trigger = object.AddComponent<engine::CircleCollider2D>();
    // As a trigger the stain reports overlaps without pushing the grinder away.
    trigger.SetIsTrigger(true);
    trigger.SetRadius(Layout::StainRadius);
    auto& stain = object.AddComponent<SubRustPointComponent>();
    stain._collider = &trigger;
    engine::SpriteRenderer& sprite = B::Picture(engine, object, kStains[0], Layout::StainOrder);
    // Drawn only where a sprite mask covering its sorting order lies, which keeps a stain at the
    // body's edge from showing beyond the body.
    sprite.SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInside);
    stain.SpriteRenderer = &sprite;
    return stain;
}

// The registry lists the drive, the microbes (fixed-route only), the layer, the grinder and the finish.
template <class TModule>
engine::GameObject& BuildDerustStation(engine::Engine& engine, const char* name, bool withMicrobes) {
    // Both forms carry the same module type, so the type alone does not tell the on-demand station
    // from the fixed-route one.
    auto& station = BuildStageRoot<TModule>(engine, name, ModuleType::DerustModule);
    engine::Transform& root = station.GetTransform();
    auto& drive = AddStageComponent<DerustMoveComponent>(station, B::Object(engine, "Drive", root));
    drive._startPosition = kDriveStart;
    drive._movableSpeed = kDriveTime;
    // withMicrobes has to agree with the flag TModule passes to DerustStation. A DerustModule
    // built without this part would queue microbe steps whose required component is absent.
    if (withMicrobes) BuildDerustMicrobes(engine, station, root);
    BuildDerustLayer(engine, station, root);
    BuildGrinder(engine, station, root);
    BuildDerustWin(engine, station, root);
    return station.GetGameObject();
}

}  // namespace

DerustVisualStateComponent& BuildDerustLayer(engine::Engine& engine, AbstractModuleModel& station,
                                             engine::Transform& parent) {
    auto& layer = AddStageComponent<DerustVisualStateComponent>(station, B::Object(engine, "Layer", parent));
    // The function's address is stored, so stains can be made later, as many as a car needs.
    layer._rustPointPrefab = &BuildRustStain;
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(engine);
    for (const char* stain : kStains) layer._rustSprites.push_back(catalog.Get(stain));
    return layer;
}

DerustMicrobeComponent& BuildDerustMicrobes(engine::Engine& engine, AbstractModuleModel& station,
                                            engine::Transform& parent) {
    auto& microbes = AddStageComponent<DerustMicrobeComponent>(station, B::Object(engine, "Microbes", parent));
    microbes.microbePrefab = &BuildRustMicrobe;
    microbes._startMicrobesCount = kMicrobes;
    return microbes;
}

// The sparkle where the grinder finished, and a ring of sparkles over the car, off until the finish.
DerustWinParticlesComponent& BuildDerustWin(engine::Engine& engine, AbstractModuleModel& station,
                                            engine::Transform& parent) {
    // The holder carries the component and is the parent of both effects, the single burst and the
    // ring.
    engine::GameObject& holder = B::Object(engine, "Win", parent);
    auto& win = AddStageComponent<DerustWinParticlesComponent>(station, holder);
    win._winParticlesDuration = kFinishTime;
    engine::ParticleSystem& done =
        B::Particles(engine, holder.GetTransform(), "ActionComplete", engine::Color{1, 0.95f, 0.6f, 1}, false);
    done.StartSize = 0.25f;
    done.Radius = 0.6f;
    // 27 + 2 = 29, above the grinder and below the hint paw at 40.
    done.SetSortingOrder(Layout::GrinderOrder + 2);
    win._actionCompleteParticle = &done;
    // Centred on x = 2.5, where the car stops, and 0.6 above its centre. The object starts
    // switched off.
    engine::GameObject& sparkles = B::Object(engine, "WinParticles", holder.GetTransform(), {2.5f, 0.6f, 0}, false);
    engine::ParticleSystem& ring =
        B::Particles(engine, sparkles.GetTransform(), "Sparkles", engine::Color{1, 1, 0.8f, 1}, true);
    // Lets the ring start by itself when its parent object is switched on.
    ring.PlayOnAwake = true;
    ring.Radius = 2.2f;
    ring.ShapeType = engine::ParticleShapeType::Circle;
    ring.SetSortingOrder(Layout::GrinderOrder + 2);
    win._winParticlesParent = &sparkles;
    return win;
}

engine::GameObject& BuildDerustModule(engine::Engine& engine) {
    return BuildDerustStation<DerustModule>(engine, "DerustModule", true);
}

engine::GameObject& BuildDerustModuleDynamic(engine::Engine& engine) {
    return BuildDerustStation<DerustModuleDynamic>(engine, "DerustModuleDynamic", false);
}

// The fixed-route form is a stage a visit's stage list may name.
void RegisterDerustStationTemplates() {
    // Only this form goes through RegisterStageTemplate; the on-demand one is registered as a
    // plain template, under a name of its own.
    RegisterStageTemplate("DerustModule", &BuildDerustModule);
    engine::Templates::Register("DerustModuleDynamic", &BuildDerustModuleDynamic);
}

// The list is built on the first call and lives until the program ends, so the returned reference
// may be kept. Its names must match those registered above.
const std::vector<std::string>& DerustStationTemplates() {
    static const std::vector<std::string> names = {"DerustModule", "DerustModuleDynamic"};
    return names;
}

}  // namespace game
