/*
 * Builds the ghost tools, hand paths, hoses and shade that a wash's idle tutor shows. Each call
 * that adds a stage's ghost appends one item to the tutor's list, so the order of calls fixes
 * which stage an item belongs to. The hose functions add no item but complete existing ones:
 * AddGhostHose takes the newest, AddGhostHoseSet counts from the first. Ghost parts are registered
 * with the kit's provider, where the tutor looks them up while it runs.
 */
#include "game/stations/cleaning/WashTutorBuilding.h"

#include <stdexcept>

#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/stations/tools/SubBrushRotateComponent.h"
#include "game/stations/tools/SubTutorBgFadeComponent.h"
#include "game/stations/tools/SubTutorBrushRotateComponent.h"
#include "game/stations/tools/SubTutorWaterLineComponent.h"
#include "game/stations/tools/SubTutorWaterPistolRotateComponent.h"
#include "game/stations/tools/WaterPistolToolsBuilder.h"
#include "game/visit/Hose/HoseTemplate.h"
#include "game/visit/Hose/SubTutorHoseRender.h"

namespace game {

namespace {

using B = ToolBuilding;

// The shade sits under the raised ghosts (23 and up) and their hoses (22).
constexpr int kShadeOrder = 21;
// A scale applied to the panel picture, not a size in world units.
constexpr engine::Vec3 kShadeSize{40, 24, 1};

// Starts the next stage's item. Call it once per stage: an extra call would shift every later
// ghost to the wrong stage.
TutorItemInfo& NextItem(WashTutorKit& kit) {
    return kit.Tutor._item.emplace_back();
}

// The ends are the real tool's hose start and working point; the two inner points lift the hose
// off its start. A start at (1, 2, 0) puts them at (1.4, 2.8, 0) and (2.2, 2.8, 0).
HoseLayout GhostHoseLayout(const PistolToolsLayout& tools) {
    engine::Vec3 start = tools.HoseStart;
    return {start, start + engine::Vec3{0.4f, 0.8f, 0}, start + engine::Vec3{1.2f, 0.8f, 0}, tools.WorkPoint};
}

}  // namespace

engine::Transform& AddCarriedToolGhost(engine::Engine& engine, WashTutorKit& kit, const char* sprite,
                                       const PistolToolsLayout& tools, engine::Vec3 car) {
    TutorItemInfo& item = NextItem(kit);
    // The points over the car are offsets from its position: with the car at (3, 0, 0) they are
    // (4.5, 0.3, 0) and (2, 0.6, 0).
    auto& path = AddTutorPath(engine, kit.Root, kit.Parts.Mover, kit.Parts.Hand, tools.WorkPoint,
                              car + engine::Vec3{1.5f, 0.3f, 0}, {car + engine::Vec3{-1, 0.6f, 0}});
    return AddTutorGhost(engine, kit.Root, sprite, tools.WorkPoint, item, path).GetTransform();
}

void AddGhostHose(engine::Engine& engine, WashTutorKit& kit, const PistolToolsLayout& tools, engine::Transform& ghost) {
    // Uses the newest item, so this call must follow the AddCarriedToolGhost that made the ghost,
    // before another stage's ghost is added.
    AddTutorGhostHose(engine, kit.Root, kit.Provider, GhostHoseLayout(tools), ghost, kit.Tutor._item.back());
}

void AddGhostHoseSet(engine::Engine& engine, WashTutorKit& kit, const PistolToolsLayout& tools,
                     const std::vector<engine::Transform*>& ghosts) {
    auto& set = B::Part<SubTutorHoseRender>(B::Object(engine, "GhostHoses", kit.Root), kit.Provider, true);
    for (size_t i = 0; i < ghosts.size(); ++i) {
        SubHoseRendererComponent& hose = BuildHose(engine, kit.Root, GhostHoseLayout(tools), ghosts[i]);
        set._subHoseRenderer.emplace_back(&hose);
        // Pairs ghost i with item i, so the carried tools must be the tutor's first stages and
        // their items must exist already. With a brush stage in front, the first hose would land
        // on the brush's item.
        TutorItemInfo& item = kit.Tutor._item[i];
        item.LineRenderer = hose._line;
        // Draws the hose at the lowest order of its own item, which keeps it in that stage's layer
        // range.
        if (engine::LineRenderer* line = hose._line.Get()) line->SetSortingOrder(item.OrderItemMin);
    }
}

void AddBrushGhost(engine::Engine& engine, WashTutorKit& kit, const BrushToolsLayout& brush, engine::Vec3 car,
                   const SubBrushRotateComponent& frames) {
    TutorItemInfo& item = NextItem(kit);
    auto& path = AddTutorPath(engine, kit.Root, kit.Parts.Mover, kit.Parts.Hand, brush.Target,
                              car + engine::Vec3{-2, 0, 0}, {car + engine::Vec3{0, 0.8f, 0}});
    engine::SpriteRenderer& head = AddTutorGhost(engine, kit.Root, "tool_brush_head_0", brush.Target, item, path);
    // Only the alpha changes, so the head keeps its colour for when a pass fades it in.
    head.SetColor(head.GetColor().WithAlpha(0));
    auto& spin = B::Part<SubTutorBrushRotateComponent>(head.GetGameObject(), kit.Provider, true);
    spin._brushRender = &head;
    // The ghost spins through the real brush's pictures, so that brush must have its frames before
    // this call.
    spin._brushSprites = frames._brushSprites;
}

void AddWaterGhost(engine::Engine& engine, WashTutorKit& kit, engine::GameObject& stage,
                   const WaterPistolToolsLayout& water, engine::Vec3 car) {
    TutorItemInfo& item = NextItem(kit);
    // The path spans four units centred on the car: with the car at (3, 0, 0) it has its ends at
    // (1, -0.5, 0) and (5, -0.5, 0) and a point at (3, 0.4, 0) between them.
    AddTutorPath(engine, kit.Root, kit.Parts.Mover, kit.Parts.Hand, car + engine::Vec3{-2, -0.5f, 0},
                 car + engine::Vec3{2, -0.5f, 0}, {car + engine::Vec3{0, 0.4f, 0}});
    // The ghost pistol goes where the real one goes and only turns; it does not ride with the hand.
    engine::Transform* body = stage.GetTransform().Find("WaterPistol");
    // The stage's real pistol has to be built first, as the ghost is parented to it.
    if (!body) throw std::logic_error("The water stage " + stage.Name() + " has no WaterPistol");
    engine::GameObject& pistol = B::Object(engine, "Ghost_tool_water_pistol", *body);
    item.ItemRenders.emplace_back(&B::Picture(engine, pistol, "tool_water_pistol", item.OrderItemMin));
    auto& aim = B::Part<SubTutorWaterPistolRotateComponent>(pistol, kit.Provider, true);
    aim._waterPistolTrans = &pistol.GetTransform();
    auto& jet = B::Part<SubTutorWaterLineComponent>(pistol, kit.Provider, true);
    engine::LineRenderer& front =
        BuildJetLine(engine, pistol.GetTransform(), "GhostJet", "tool_water_jet", 0.3f, water.Nozzle);
    engine::LineRenderer& back =
        BuildJetLine(engine, pistol.GetTransform(), "GhostJetMask", "tool_water_jet_mask", 0.12f, water.Nozzle);
    // The pistol has the item's lowest order and the front jet and splash its highest, so the
    // water is drawn over the pistol.
    front.SetSortingOrder(item.OrderItemMax);
    jet._lineRenderer = {&front, &back};
    SkeletonRig splash = BuildSkeletonRig(engine, "GhostSplash", &kit.Root, "s");
    splash.World->SetSortingOrder(item.OrderItemMax);
    splash.Object->SetActive(false);
    jet._water = splash.Launcher;
    jet._waterTrans = &splash.Object->GetTransform();
}

void AddTutorShade(engine::Engine& engine, WashTutorKit& kit) {
    engine::GameObject& object = B::Object(engine, "Shade", kit.Root);
    object.GetTransform().SetLocalScale(kShadeSize);
    engine::SpriteRenderer& bg = B::Picture(engine, object, "ui_panel", kShadeOrder);
    // Black with zero alpha: the shade darkens nothing until its fade part is started at the
    // beginning of a pass.
    bg.SetColor({0, 0, 0, 0});
    auto& shade = B::Part<SubTutorBgFadeComponent>(object, kit.Provider, true);
    shade._bg = &bg;
}

}  // namespace game
