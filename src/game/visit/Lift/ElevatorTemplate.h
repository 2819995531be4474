#pragma once

#include <initializer_list>

#include "engine/Core/Vec.h"
#include "game/visit/Lift/ElevatorAnimationSettingModel.h"
#include "game/visit/Lift/ElevatorMoveType.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class ElevatorComponent;

// Where a lift stands and how far it carries the car, in world units. LiftSettings turns it into move settings
// that keep the platform on top of the support and the car on the platform all the way.
struct LiftTravel {
    // The foot of the support column; the lift's object stands here.
    engine::Vec2 Foot{0, -4.6f};
    float Width = 3.6f;
    // The support's height with the platform down (the car in the bay) and up (the car out of sight).
    float LowHeight = 0.4f;
    float HighHeight = 12;
    // The car root's height above the platform's top.
    float CarAbovePlatform = 0.75f;
    float Duration = 1.5f;
    float CofficientTime = 2;

    // The platform's top, and the car's root, with the support at `height`.
    engine::Vec2 Platform(float height) const { return {Foot.x, Foot.y + height}; }
    engine::Vec2 Car(float height) const { return {Foot.x, Foot.y + height + CarAbovePlatform}; }
};

// The settings entry of one kind. Up and Down run between down (start) and up (end); DownUp from up (start) to
// down (end), so a car brought back comes down into the bay; FastDownUp moves use that entry too. LoadWindow needs
// no entry.
ElevatorAnimationSettingModel LiftSettings(const LiftTravel& travel, ElevatorMoveType type);

// Builds a lift under `parent`: "Elevator" at the travel's foot with its ElevatorComponent, and under it
// "Support" (the sliced "visit_lift_support", pivot at its foot, sorting order 2) and "Platform"
// ("visit_lift_platform", its top edge at its position, order 3), down. The lift gets one settings entry per
// listed kind, and Clear puts the platform back down. The caller sets the step flags (all off here) and lists the
// lift among its module's components. The reference lives as long as the lift.
ElevatorComponent& BuildElevator(engine::Engine& engine, engine::Transform& parent, const LiftTravel& travel,
                                 std::initializer_list<ElevatorMoveType> moves);

}  // namespace game
