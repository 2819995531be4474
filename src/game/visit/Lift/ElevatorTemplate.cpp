/*
 * Builds a lift from one LiftTravel: the object, its two sprites and the settings entries its
 * component will read. BuildElevator lays everything out in the low position, then calls
 * LiftSettings for each listed kind, which derives all positions of an entry from two support
 * heights. The entries must be in place before the component's Initialize copies them.
 */
#include "game/visit/Lift/ElevatorTemplate.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/visit/Lift/ElevatorComponent.h"

namespace game {

namespace {

engine::SpriteRenderer& LiftSprite(engine::Engine& engine, engine::Transform& parent, const char* name,
                                   const char* sprite, int order) {
    engine::GameObject& go = engine.CreateGameObject(name, &parent);
    auto& renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteCatalog::Of(engine).Get(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

}  // namespace

ElevatorAnimationSettingModel LiftSettings(const LiftTravel& travel, ElevatorMoveType type) {
    // Only the kinds that come down forwards start high. Down keeps the low height as its start,
    // like Up, because ElevatorComponent plays a Down entry from end to start.
    const bool comesDown = type == ElevatorMoveType::DownUp || type == ElevatorMoveType::FastDownUp;
    const float from = comesDown ? travel.HighHeight : travel.LowHeight;
    const float to = comesDown ? travel.LowHeight : travel.HighHeight;
    ElevatorAnimationSettingModel s;
    s.Type = type;
    s.CofficientTime = travel.CofficientTime;
    s.DurationAniamation = travel.Duration;
    s.StartSupportPos = {travel.Width, from};
    s.EndSupportPos = {travel.Width, to};
    // With the default travel, height 0.4 puts the platform at y -4.2 and the car at -3.45; height
    // 12 puts them at 7.4 and 8.15. Both rise by the same 11.6 as the support.
    s.StartElevatorPos = travel.Platform(from);
    s.EndElevatorPos = travel.Platform(to);
    s.StartEntityPos = travel.Car(from);
    s.EndEntityPos = travel.Car(to);
    return s;
}

ElevatorComponent& BuildElevator(engine::Engine& engine, engine::Transform& parent, const LiftTravel& travel,
                                 std::initializer_list<ElevatorMoveType> moves) {
    engine::GameObject& go = engine.CreateGameObject("Elevator", &parent);
    go.GetTransform().SetPosition(engine::Vec3(travel.Foot, 0));
    auto& lift = go.AddComponent<ElevatorComponent>();

    engine::SpriteRenderer& support = LiftSprite(engine, go.GetTransform(), "Support", "visit_lift_support", 2);
    support.SetDrawMode(engine::SpriteDrawMode::Sliced);
    // The drawn height has to match the platform's position below, or column and platform would
    // stand apart until the first travel.
    support.SetSize({travel.Width, travel.LowHeight});
    support.GetTransform().SetPosition(engine::Vec3(travel.Foot, 0));
    engine::SpriteRenderer& platform = LiftSprite(engine, go.GetTransform(), "Platform", "visit_lift_platform", 3);
    platform.GetTransform().SetPosition(engine::Vec3(travel.Platform(travel.LowHeight), 0));

    lift._spriteSupportElevator = &support;
    lift._spriteElevetor = &platform;
    lift._clearElevatorPos = engine::Vec3(travel.Platform(travel.LowHeight), 0);
    for (ElevatorMoveType type : moves) lift._elevatorAnimationSettingModels.push_back(LiftSettings(travel, type));
    return lift;
}

}  // namespace game
