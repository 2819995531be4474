/*
 * Both public builders run one template that differs only in the tool component and in a look:
 * object name, sprite and spray colour. It first creates the scene objects (handle, working point,
 * hose start and a holder for the parts), then the components, because these are wired to the
 * objects' transforms, collider and particles. The result hands the stage references to what was
 * built.
 */
#include "game/stations/tools/PistolToolsBuilder.h"

#include "engine/Physics/BoxCollider2D.h"
#include "game/stations/tools/ToolBuilding.h"

namespace game {

namespace {

struct PistolLook {
    const char* name;
    const char* sprite;
    engine::Color spray;
};

constexpr PistolLook kFoamPistol{"FoamPistol", "tool_foam_pistol", {1, 1, 1, 0.9f}};
constexpr PistolLook kAirGun{"AirGun", "tool_air_gun", {0.85f, 0.9f, 0.95f, 0.7f}};

template <class Tool>
PistolTools<Tool> BuildPistolSet(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                                 const PistolToolsLayout& layout, const PistolLook& look) {
    using B = ToolBuilding;
    std::string name = look.name;
    // Built inactive at the hose start. The spray collider and its particles are created under
    // this object, so they move with the handle and are hidden with it.
    engine::GameObject& object = B::Object(engine, name, parent, layout.HoseStart, false);
    engine::SpriteRenderer& picture = B::Picture(engine, object, look.sprite);
    auto& touch = object.AddComponent<engine::BoxCollider2D>();
    // The touch area takes the size of the sprite, so the picture must have its sprite by now.
    touch.SetSize(picture.Sprite()->Size());
    BubblePistolCollider& spray = B::Spray(engine, object.GetTransform(), PistolType::FoamPistol, layout.SprayRadius);
    engine::ParticleSystem& sprayParticles =
        B::Particles(engine, spray.GetTransform(), "SprayEffect", look.spray, true);
    engine::GameObject& work = B::Object(engine, name + "Point", parent, layout.WorkPoint);
    // The arrival particles hang on the working point instead of the handle, so they stay in place
    // when the tool is dragged away.
    engine::ParticleSystem& arrival = B::Particles(engine, work.GetTransform(), "ArrivalEffect", look.spray, false);
    engine::GameObject& hose = B::Object(engine, name + "HoseStart", parent, layout.HoseStart);
    // The tool, pulsar and effect components sit on their own object, apart from the handle, so
    // hiding the handle does not deactivate them.
    engine::GameObject& parts = B::Object(engine, name + "Parts", parent);

    auto& handle = B::Part<SubPistolDragComponent>(object, provider, layout.Used);
    handle._col = &touch;
    handle._position = layout.HoseStart;
    handle._startPosTime = layout.FlyBack;
    auto& tool = B::Part<Tool>(parts, provider, layout.Used);
    tool._startTrans = &work.GetTransform();
    tool._pistolCollider = &spray;
    tool._timeDown = layout.TimeDown;
    tool._effect = &arrival;
    auto& pulsar = B::Part<SubPistolPulsarComponent>(parts, provider, layout.Used);
    // The pulsar and the tool share one working point, so moving that transform shifts both.
    pulsar._startTrans = &work.GetTransform();
    auto& effect = B::Part<SubBubbleEffectComponent>(parts, provider, layout.Used);
    effect._effect = &sprayParticles;
    // The fields are filled by position, so this order must match the declaration order in
    // PistolTools.
    return {handle, tool, pulsar, effect, spray, work.GetTransform(), hose.GetTransform()};
}

}  // namespace

FoamPistolTools BuildFoamPistolTools(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                                     const PistolToolsLayout& layout) {
    return BuildPistolSet<SubBubblePistolComponent>(engine, parent, provider, layout, kFoamPistol);
}

AirGunTools BuildAirGunTools(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                             const PistolToolsLayout& layout) {
    return BuildPistolSet<SubAirGunPistolComponent>(engine, parent, provider, layout, kAirGun);
}

}  // namespace game
