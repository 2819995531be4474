/*
 * Creates the pistol's objects first and most of its components second, since the components are
 * wired to objects that must already exist. Body, aim, splash, rest and park points are siblings
 * under one parent, so moving one leaves the others where they are; the jet lines travel with the
 * body and the spray with the aim. The pistol, line, effect and pulsar parts sit together on one
 * further object, apart from the body and the aim, which start hidden. The pistol and line parts
 * share one spray collider, the pistol and pulsar parts one body transform.
 */
#include "game/stations/tools/WaterPistolToolsBuilder.h"

#include <memory>

#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/SkeletonRig.h"
#include "game/stations/tools/ToolBuilding.h"

namespace game {

namespace {

using B = ToolBuilding;

constexpr engine::Color kWater{0.55f, 0.8f, 1, 0.9f};

// The splash, a skeleton of "s", hidden until the jet first reaches out.
LauncherSkeletonAnimation& BuildSplash(engine::Engine& engine, engine::Transform& parent, engine::Vec3 at) {
    SkeletonRig rig = BuildSkeletonRig(engine, "WaterSplash", &parent, "s");
    // The same order as the jet lines, one below the tools.
    rig.World->SetSortingOrder(B::kToolOrder - 1);
    rig.Object->GetTransform().SetLocalPosition(at);
    rig.Object->SetActive(false);
    return *rig.Launcher;
}

// The handle keeps its rest in two spaces: _position is the local AimRest, StartPos the world
// position read back from the transform, so the aim must already be in place under its parent.
// With an unrotated, unscaled parent at x = 10 and AimRest.x = -4, _position.x is -4 and
// StartPos.x is 6.
SubPistolDragComponent& BuildAim(engine::Engine& engine, engine::GameObject& aim, SubModuleProvider& provider,
                                 const WaterPistolToolsLayout& layout) {
    B::Picture(engine, aim, "tool_water_aim");
    auto& touch = aim.AddComponent<engine::CircleCollider2D>();
    touch.SetRadius(0.4f);
    auto& handle = B::Part<SubPistolDragComponent>(aim, provider, layout.Used);
    handle._col = &touch;
    handle._position = layout.AimRest;
    handle._startPosTime = layout.FlyBack;
    handle.StartPos = aim.GetTransform().Position();
    return handle;
}

}  // namespace

// Both points start at the nozzle, so the jet has no length until one of them is moved; with a
// nozzle of 0.55 both are (0, 0.55, 1). Local space makes the line follow the body.
engine::LineRenderer& BuildJetLine(engine::Engine& engine, engine::Transform& body, const char* name,
                                   const char* texture, float width, float nozzle) {
    auto& line = B::Object(engine, name, body).AddComponent<engine::LineRenderer>();
    line.SetUseWorldSpace(false);
    line.SetPositions({{0, nozzle, 1}, {0, nozzle, 1}});
    line.SetStartWidth(width);
    line.SetEndWidth(width);
    line.SetSortingOrder(B::kToolOrder - 1);
    // Each call makes its own material, so a change to the jet's leaves the mask's alone.
    auto material = std::make_shared<engine::Material>(name);
    material->SetMainTexture(engine::SpriteCatalog::Of(engine).Get(texture));
    line.SetSharedMaterial(material);
    return line;
}

WaterPistolTools BuildWaterPistolTools(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                                       const WaterPistolToolsLayout& layout) {
    engine::GameObject& body = B::Object(engine, "WaterPistol", parent, layout.Park, false);
    B::Picture(engine, body, "tool_water_pistol");
    engine::LineRenderer& jet = BuildJetLine(engine, body.GetTransform(), "Jet", "tool_water_jet", 0.3f, layout.Nozzle);
    engine::LineRenderer& mask =
        BuildJetLine(engine, body.GetTransform(), "JetMask", "tool_water_jet_mask", 0.12f, layout.Nozzle);
    engine::GameObject& rest = B::Object(engine, "WaterPistolRest", parent, layout.Rest);
    engine::GameObject& park = B::Object(engine, "WaterPistolPark", parent, layout.Park);
    engine::ParticleSystem& arrival = B::Particles(engine, rest.GetTransform(), "ArrivalEffect", kWater, false);
    engine::GameObject& aim = B::Object(engine, "WaterAim", parent, layout.AimRest, false);
    BubblePistolCollider& spray = B::Spray(engine, aim.GetTransform(), PistolType::WaterPistol, layout.SprayRadius);
    engine::ParticleSystem& sprayParticles = B::Particles(engine, spray.GetTransform(), "WaterSpray", kWater, true);
    // The spray starts at zero scale, so showing it takes a new scale as well.
    sprayParticles.GetTransform().SetLocalScale({0, 0, 0});
    // Starts at the aim's rest but hangs under the parent, so a moving aim does not carry it
    // along.
    LauncherSkeletonAnimation& splash = BuildSplash(engine, parent, layout.AimRest);
    engine::GameObject& parts = B::Object(engine, "WaterPistolParts", parent);

    SubPistolDragComponent& handle = BuildAim(engine, aim, provider, layout);
    auto& pistol = B::Part<SubWaterPistolComponent>(parts, provider, layout.Used);
    pistol._waterPistolTrans = &body.GetTransform();
    pistol._startTrans = &rest.GetTransform();
    pistol._endTrans = &park.GetTransform();
    pistol._pistolCollider = &spray;
    pistol._effect = &arrival;
    auto& line = B::Part<SubWaterLineComponent>(parts, provider, layout.Used);
    line.LineRenderer = &jet;
    line._mask = &mask;
    line._pistolCollider = &spray;
    line._water = &splash;
    line._waterTrans = &splash.GetTransform();
    line._waterMaterial = jet.SharedMaterial();
    auto& effect = B::Part<SubWaterEffectComponent>(parts, provider, layout.Used);
    effect._waterEffectFirst = &sprayParticles;
    auto& pulsar = B::Part<SubWaterPistolPulsarComponent>(parts, provider, layout.Used);
    pulsar._pistolTrans = &body.GetTransform();
    // The values follow the field order of WaterPistolTools.
    return {handle, pistol, line, effect, pulsar, spray, body.GetTransform()};
}

}  // namespace game
