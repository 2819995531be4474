/*
 * Assembles the old wheel from a tyre and a rim under one inactive object, gives it a drag model
 * with its collider, and registers the model with `holder`, where the wheel tutorial looks it up
 * later.
 */
#include "game/stations/mechanical/wheel/OldWheelBuilder.h"

#include "engine/Core/Engine.h"
#include "engine/Physics/CircleCollider2D.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWhellDragModel.h"

namespace game {

namespace {

// Above the resting wheel chest (33), below the chest while the wheel falls into it (39).
constexpr int kOldWheelOrder = 35;
constexpr float kHeldSize = 0.55f;

}  // namespace

EDiscardWhellDragModel& BuildOldWheel(engine::Engine& engine, engine::GameObject& window,
                                      EDiscardWheelComponent& holder) {
    using Build = MechanicalBuilding;
    engine::GameObject& object = Build::Object(engine, "OldWheel", window.GetTransform(), {}, false);
    auto& tyre = Build::Sprite(engine, "Tyre", object.GetTransform(), {}, "mech_old_wheel_tyre", kOldWheelOrder);
    // One order above the tyre, so the rim covers its middle; at 36 it is still under the falling
    // chest's 39.
    auto& rim = Build::Sprite(engine, "Rim", object.GetTransform(), {}, "mech_old_wheel_rim", kOldWheelOrder + 1);
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    // Half the tyre picture's width: a tyre 3 units wide gets a radius of 1.5.
    collider.SetRadius(tyre.Sprite()->Size().x / 2);
    collider.SetEnabled(false);
    auto& wheel = object.AddComponent<EDiscardWhellDragModel>();
    wheel._collider = &collider;
    wheel._size = kHeldSize;
    // Tyre first, then rim: the tutorial copies these by index onto its own ghost tyre and ghost
    // rim.
    wheel.TutorSprite = {tyre.Sprite(), rim.Sprite()};
    holder.EDiscardWhellDragModel = &wheel;
    return wheel;
}

}  // namespace game
