/*
 * Builds the derust station's grinder in code and returns its stage component. BuildGrinder works
 * from the outside in: the holder carries the component, the component gets a part registry, and
 * the tool, pulse and hint are then added to that registry, so this order has to stay. Places,
 * radii and sorting orders come from DerustStationLayout. The component also receives the mask
 * builder, the spark emitters, the highlight and the two places the grinder moves between.
 */
#include <memory>

#include "engine/Core/Engine.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/Animator.h"
#include "engine/Render/AnimatorController.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/bodywork/derust/DerustStationLayout.h"
#include "game/stations/bodywork/derust/DerustStationTemplate.h"
#include "game/stations/bodywork/derust/DerustToolComponent.h"
#include "game/stations/bodywork/kit/RevealToolBuilding.h"
#include "game/stations/tools/ToolBuilding.h"
#include "game/visit/StageTemplate.h"

namespace game {

namespace {

using Layout = DerustStationLayout;
using B = ToolBuilding;

constexpr engine::Color kSpark{1, 0.75f, 0.25f, 1};

// Makes one mask under the given parent. The custom range limits it to the sorting orders between
// Layout::MaskBack and Layout::MaskFront, so pictures outside that range are not cut.
engine::SpriteMask& BuildGrindMask(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& object = engine.CreateGameObject("GrindMask", &parent);
    auto& mask = object.AddComponent<engine::SpriteMask>();
    mask.SetSprite(engine::SpriteCatalog::Of(engine).Get("derust_grind_mask"));
    mask.SetCustomRangeActive(true);
    mask.SetBackSortingOrder(Layout::MaskBack);
    mask.SetFrontSortingOrder(Layout::MaskFront);
    return mask;
}

// At rest nothing moves; running, the spinning picture jitters.
std::shared_ptr<const engine::AnimatorController> GrinderAnimations() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip rest{"Idle", 1, true, {}};
    engine::ClipTrack jitter;
    // The path names the child object "Working" made in BuildTool, so the two strings must stay
    // the same. Only that picture shakes; the grip and the disc with its trigger keep still.
    jitter.path = "Working";
    // The picture goes 0.03 right and 0.02 up, then to the mirrored point, and is back at zero at
    // 0.09 s. That is also the clip's length, so a repeat starts where the last one ended, without
    // a jump.
    jitter.localPosition = {{0, {0, 0, 0}}, {0.03f, {0.03f, 0.02f, 0}}, {0.06f, {-0.03f, -0.02f, 0}}, {0.09f, {}}};
    engine::AnimationClip shake{"Shake", 0.09f, true, {jitter}};
    controller->states = {{"Idle", rest}, {"Shake", shake}};
    // These names match the trigger names SubDerustTool holds by default and sets in ShowWorking;
    // change both together.
    controller->triggers = {"Shake", "Idle"};
    controller->transitions = {{"", "Shake", "Shake"}, {"", "Idle", "Idle"}};
    return controller;
}

// Speed is what sets the two emitters apart. With a lifetime of 0.35 s, a spark at speed 3 flies
// about 1.05 units and one at 1.5 about half that.
engine::ParticleSystem& Sparks(engine::Engine& engine, engine::Transform& disc, const char* name, float speed) {
    engine::ParticleSystem& sparks = B::Particles(engine, disc, name, kSpark, false);
    sparks.StartSpeed = speed;
    sparks.StartLifetime = 0.35f;
    sparks.StartSize = 0.07f;
    sparks.Angle = 50;
    sparks.SetSortingOrder(Layout::GrinderOrder + 1);
    return sparks;
}

// Assembles the grinder under one "Tool" object, which starts at the hidden place. The box on the
// tool is its grip, while the circle on the disc is the trigger that meets stains and microbes. Of
// the component, only the spark list is set here.
SubDerustTool& BuildTool(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& parts,
                         DerustToolComponent& component) {
    engine::GameObject& tool = B::Object(engine, "Tool", parent, Layout::GrinderHidden);
    auto& grip = tool.AddComponent<engine::BoxCollider2D>();
    grip.SetSize({0.6f, 0.75f});
    grip.SetOffset({0, 0.1f});
    // Locked from the start: a touch before the first entrance has ended does nothing.
    auto& grinder = B::Part<SubDerustTool>(tool, parts, true);
    // The two looks are separate objects because ShowWorking switches the objects that own the
    // pictures, one on and the other off.
    engine::GameObject& idle = B::Object(engine, "Idle", tool.GetTransform());
    grinder._idleToolSpriteRenderer = &B::Picture(engine, idle, "derust_grinder", Layout::GrinderOrder);
    engine::GameObject& working = B::Object(engine, "Working", tool.GetTransform(), {}, false);
    grinder._workingToolSpriteRenderer = &B::Picture(engine, working, "derust_grinder_working", Layout::GrinderOrder);
    auto& animator = tool.AddComponent<engine::Animator>();
    animator.Controller = GrinderAnimations();
    grinder._animator = &animator;
    engine::GameObject& disc = B::Object(engine, "Disc", tool.GetTransform(), Layout::Disc);
    B::Picture(engine, disc, "derust_grinder_disc", Layout::GrinderOrder + 1);
    auto& trigger = disc.AddComponent<engine::CircleCollider2D>();
    trigger.SetIsTrigger(true);
    trigger.SetRadius(Layout::DiscRadius);
    // Has to sit on the same object as the trigger: SubMicrobeComponent looks for this controller
    // on the object of the collider that touches it.
    B::Part<SubDerustCollideActionController>(disc, parts, false);
    // Placed at the disc's own local position, so the point meant for the finger is the one that
    // grinds.
    grinder._fingerAttachPoint = &B::Object(engine, "FingerAttach", tool.GetTransform(), Layout::Disc).GetTransform();
    component._particles = {&Sparks(engine, disc.GetTransform(), "Sparks", 3),
                            &Sparks(engine, disc.GetTransform(), "SparksSlow", 1.5f)};
    return grinder;
}

// The paw's pass: from the grinder's place up to the body and along it, left to right, the ghost following.
void BuildHint(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& parts) {
    engine::GameObject& holder = B::Object(engine, "Hint", parent);
    auto& hint = B::Part<SubDerustToolHintComponent>(holder, parts, false);
    DerustTools::TutorHintAnimationInfo& info = hint._animationInfo;
    // The path starts where the real grinder rests, then x runs 0.8, 2.5, 4.2 in equal steps of
    // 1.7 while y wavers between -0.2 and 0.2.
    engine::GameObject& body = RevealToolBuilding::HintPass(
        engine, holder.GetTransform(), info, Layout::GrinderPlace,
        {Layout::GrinderPlace, {0.8f, 0.1f, 0}, {2.5f, -0.2f, 0}, {4.2f, 0.2f, 0}}, Layout::PawOrder);
    engine::GameObject& ghost = B::Object(engine, "GhostGrinder", body.GetTransform(), Layout::GrinderPlace);
    // Drawn one order below the paw and partly see-through, so the paw stays readable on top of
    // it.
    B::Picture(engine, ghost, "derust_grinder", Layout::PawOrder - 1).SetColor(engine::Color{1, 1, 1, 0.6f});
    info.DerustToolCopyTransform = &ghost.GetTransform();
}

}  // namespace

DerustToolComponent& BuildGrinder(engine::Engine& engine, AbstractModuleModel& station, engine::Transform& parent) {
    engine::GameObject& holder = B::Object(engine, "Grinder", parent);
    auto& component = AddStageComponent<DerustToolComponent>(station, holder);
    SubModuleProvider& parts = AddPartRegistry(component, {});
    BuildTool(engine, holder.GetTransform(), parts, component);
    // The pulse and the hint are registered beside the tool; the hint later finds the tool and the
    // pulse by type through this registry.
    B::Part<SubDerustToolPulsatorComponent>(holder, parts, false);
    BuildHint(engine, holder.GetTransform(), parts);
    // Stores the function, not a mask: each call makes a new one.
    component._maskPrefab = &BuildGrindMask;
    component._highlightParticle = &RevealToolBuilding::Highlight(engine, holder.GetTransform());
    // Both places are children of the holder, not of the tool, so they stay put while the tool is
    // dragged. The tool was built with the same GrinderHidden coordinates and so starts on the
    // second one.
    component._toolAppearPosition =
        &B::Object(engine, "GrinderPlace", holder.GetTransform(), Layout::GrinderPlace).GetTransform();
    component._toolHidePosition =
        &B::Object(engine, "GrinderHidden", holder.GetTransform(), Layout::GrinderHidden).GetTransform();
    return component;
}

}  // namespace game
