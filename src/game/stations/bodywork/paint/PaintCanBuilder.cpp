/*
 * Assembles the spray can of the paint station in code: the can with its spray effect and nozzle
 * trigger, the pulse, the hint paw with its ghost can, and the markers for the can's shown and
 * hidden places. BuildPaintCan creates the part registry first, because the can, the pulse and the
 * hint are all registered in it, and then wires the results into the PaintToolComponent. Some
 * links go by object name, so the names given here are part of the wiring.
 */
#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/LineRenderer.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/bodywork/kit/RevealToolBuilding.h"
#include "game/stations/bodywork/paint/PaintStationLayout.h"
#include "game/stations/bodywork/paint/PaintStationTemplate.h"
#include "game/stations/bodywork/paint/PaintToolComponent.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/visit/StageTemplate.h"

namespace game {

namespace {

using Layout = PaintStationLayout;
using B = ToolBuilding;

constexpr const char* kSplashes[] = {"paint_splash_1", "paint_splash_2", "paint_splash_3"};

// Makes one splash mask under the given parent. It is handed over as a function in _maskPrefab, so
// its signature has to fit that field.
engine::SpriteMask& BuildSplashMask(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& object = engine.CreateGameObject("SplashMask", &parent);
    auto& mask = object.AddComponent<engine::SpriteMask>();
    mask.SetSprite(engine::SpriteCatalog::Of(engine).Get(kSplashes[0]));
    // The custom range limits the mask to the sorting orders between MaskBack and MaskFront,
    // leaving pictures outside them uncut.
    mask.SetCustomRangeActive(true);
    mask.SetBackSortingOrder(Layout::MaskBack);
    mask.SetFrontSortingOrder(Layout::MaskFront);
    return mask;
}

// Size and speed are what set the four systems apart; the lifetime is shared, so speed decides the
// reach: 2.5 units per second over 0.35 s is about 0.9 units, while 0.8 gives about 0.3.
engine::ParticleSystem& Flow(engine::Engine& engine, engine::Transform& spray, const char* name, float size,
                             float speed) {
    engine::ParticleSystem& flow = B::Particles(engine, spray, name, engine::Color::White(), true);
    // The spray object is built switched off, so the flow is set to play by itself once the object
    // becomes active.
    flow.PlayOnAwake = true;
    flow.StartSize = size;
    flow.StartSpeed = speed;
    flow.StartLifetime = 0.35f;
    flow.Angle = 18;
    flow.Radius = 0.05f;
    return flow;
}

// The spray effect over the nozzle, off until the can is pressed: the flow's four particle systems (named as the
// palette's particle set) and the spray line.
engine::GameObject& BuildSpray(engine::Engine& engine, engine::Transform& can) {
    engine::GameObject& spray = B::Object(engine, "Spray", can, Layout::Nozzle, false);
    Flow(engine, spray.GetTransform(), "PaitSmoke", 0.35f, 0.8f);
    Flow(engine, spray.GetTransform(), "PaitParticle", 0.12f, 2.5f);
    Flow(engine, spray.GetTransform(), "PaitSmokeSub", 0.3f, 0.6f);
    Flow(engine, spray.GetTransform(), "PaitParticleSub", 0.1f, 2);
    auto& line = B::Object(engine, "SprayLine", spray.GetTransform()).AddComponent<engine::LineRenderer>();
    // The line runs 0.45 units up from the nozzle and widens from 0.12 to 0.4, giving the spray a
    // cone shape.
    line.SetPositions({{0, 0, 0}, {0, 0.45f, 0}});
    line.SetStartWidth(0.12f);
    line.SetEndWidth(0.4f);
    line.SetSortingOrder(Layout::CanOrder + 1);
    return spray;
}

SubPaintToolComponent& BuildCan(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& parts) {
    engine::GameObject& can = B::Object(engine, "Can", parent, Layout::CanHidden);
    B::Picture(engine, can, "paint_can", Layout::CanOrder);
    auto& grip = can.AddComponent<engine::BoxCollider2D>();
    grip.SetSize({0.6f, 1.1f});
    // Locked from the start: a touch before the first entrance has ended does nothing.
    auto& tool = B::Part<SubPaintToolComponent>(can, parts, true);
    engine::GameObject& patch = B::Object(engine, "ColorPatch", can.GetTransform(), {0, -0.1f, 0});
    // The patch is a separate picture one order above the can, so the paint colour can change
    // without tinting the can itself.
    tool._colorSprite = &B::Picture(engine, patch, "car_spray_yellow", Layout::CanOrder + 1);
    // The attach point shares the nozzle's position, so once the drag's slide is over it is the
    // nozzle that follows the finger, offset by Lift().
    tool._fingerAttachPoint = &B::Object(engine, "FingerAttach", can.GetTransform(), Layout::Nozzle).GetTransform();
    tool._paintParticles = &BuildSpray(engine, can.GetTransform());
    // BuildPaintCan looks this child up by the name "Nozzle"; renaming it here alone would leave
    // the mask point unset.
    engine::GameObject& nozzle = B::Object(engine, "Nozzle", can.GetTransform(), Layout::Nozzle);
    auto& trigger = nozzle.AddComponent<engine::CircleCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(Layout::SprayRadius);
    B::Part<SubPaintCollideActionController>(nozzle, parts, false);
    return tool;
}

// The paw's pass: from the can's place up to the body and along it, left to right, the ghost can following.
void BuildHint(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& parts) {
    engine::GameObject& holder = B::Object(engine, "Hint", parent);
    auto& hint = B::Part<SubPaintToolHintComponent>(holder, parts, false);
    PaintTools::TutorHintAnimationInfo& info = hint._animationInfo;
    engine::GameObject& body = RevealToolBuilding::HintPass(
        engine, holder.GetTransform(), info, Layout::CanPlace,
        {Layout::CanPlace, {1.0f, -0.5f, 0}, {2.5f, -0.85f, 0}, {4.2f, -0.5f, 0}}, Layout::PawOrder);
    // As a child of the pass's body, the ghost appears and disappears with it.
    engine::GameObject& ghost = B::Object(engine, "GhostCan", body.GetTransform(), Layout::CanPlace);
    // The ghost can and its patch take the two orders just below PawOrder, with the patch on top,
    // and the can is drawn at 60% opacity to set it apart from the real one.
    B::Picture(engine, ghost, "paint_can", Layout::PawOrder - 2).SetColor(engine::Color{1, 1, 1, 0.6f});
    engine::GameObject& ghostPatch = B::Object(engine, "ColorPatch", ghost.GetTransform(), {0, -0.1f, 0});
    hint._toolColorSprite = &B::Picture(engine, ghostPatch, "car_spray_yellow", Layout::PawOrder - 1);
    info.PaintToolCopyTransform = &ghost.GetTransform();
}

}  // namespace

PaintToolComponent& BuildPaintCan(engine::Engine& engine, AbstractModuleModel& station, engine::Transform& parent) {
    engine::GameObject& holder = B::Object(engine, "SprayCan", parent);
    auto& tool = AddStageComponent<PaintToolComponent>(station, holder);
    SubModuleProvider& parts = AddPartRegistry(tool, {});
    SubPaintToolComponent& can = BuildCan(engine, holder.GetTransform(), parts);
    B::Part<SubPaintToolPulsatorComponent>(holder, parts, false);
    BuildHint(engine, holder.GetTransform(), parts);
    // Stores the function itself, not a mask; no splash mask exists until it is called.
    tool._maskPrefab = &BuildSplashMask;
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(engine);
    for (const char* splash : kSplashes) tool._paintSprites.push_back(catalog.Get(splash));
    // Needs the can to be built already, since the nozzle is found among its children.
    tool._maskInstantiatePoint = can.GetTransform().Find("Nozzle");
    tool._highlightParticle = &RevealToolBuilding::Highlight(engine, holder.GetTransform());
    // Both markers hang beside the can under the holder, not under the can, so dragging the can
    // leaves them in place.
    tool._toolAppearPosition = &B::Object(engine, "CanPlace", holder.GetTransform(), Layout::CanPlace).GetTransform();
    tool._toolHidePosition = &B::Object(engine, "CanHidden", holder.GetTransform(), Layout::CanHidden).GetTransform();
    return tool;
}

}  // namespace game
