/*
 * Builds the car's new wheel with its four bolt holes, and the outline that marks where the wheel
 * goes, both under the close-up window. Both are stored in the holder, which is where the
 * new-wheel step later finds the wheel and the parent to return it to. The wheel's object starts
 * inactive and every collider made here starts disabled, so nothing can be dragged or hit until a
 * step switches it on.
 */
#include "game/stations/mechanical/wheel/NewWheelBuilder.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Physics/CircleCollider2D.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/wheel/EBoltHoleComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ENewWheelDragComponent.h"
#include "game/stations/mechanical/wheel/ETargetWheelComponent.h"
#include "game/stations/mechanical/wheel/WheelStationGeometry.h"

namespace game {

namespace {

using Build = MechanicalBuilding;
using Orders = NewWheelOrders;

// The drop radius around the hub, and a hole's trigger.
constexpr float kDropRadius = 1.0f;
constexpr float kHoleRadius = 0.25f;
// Per BoltHoleType, in its order.
constexpr const char* kColours[] = {"green", "blue", "pink", "yellow"};

// Shared by the holes and the drop zone. The trigger is handed back disabled, and the caller must
// store it so that it can be enabled later.
engine::CircleCollider2D& Trigger(engine::GameObject& object, float radius) {
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(radius);
    collider.SetIsTrigger(true);
    collider.SetEnabled(false);
    return collider;
}

// Builds hole k as a child of the wheel, so it moves with the wheel while that is dragged. The
// spot is used both as the local position and as _startPosition, and the two must agree.
EBoltHoleComponent& BuildHole(engine::Engine& engine, engine::Transform& wheel, int k) {
    engine::Vec3 spot = WheelStationGeometry::BoltSpot(k);
    engine::GameObject& object = Build::Object(engine, "Hole_" + std::to_string(k), wheel, spot);
    auto& hole = object.AddComponent<EBoltHoleComponent>();
    hole._startPosition = spot;
    hole._collider = &Trigger(object, kHoleRadius);
    // Green is just the starting picture, whatever k is. The pictures for the other types come
    // from the lists that ColourSprites fills.
    hole._srHole = &Build::Sprite(engine, "Hole", object.GetTransform(), {}, "mech_bolt_hole_green", Orders::kHole);
    hole._sr = &Build::Sprite(engine, "Mark", object.GetTransform(), {}, "mech_bolt_mark_green", Orders::kMarker);
    // Both points are made without an offset, so they start at the hole's centre.
    hole._target = &Build::Object(engine, "Target", object.GetTransform()).GetTransform();
    hole._endTarget = &Build::Object(engine, "EndTarget", object.GetTransform()).GetTransform();
    return hole;
}

// Fills both lists in kColours order, so one BoltHoleType value indexes either: type 1 finds the
// blue marker and the blue hole.
void ColourSprites(engine::Engine& engine, ENewWheelDragComponent& wheel) {
    auto& catalog = engine::SpriteCatalog::Of(engine);
    for (const char* colour : kColours) {
        wheel._boltsSprite.push_back(catalog.Get(std::string("mech_bolt_mark_") + colour));
        wheel._holeSprite.push_back(catalog.Get(std::string("mech_bolt_hole_") + colour));
    }
}

void BuildOutline(engine::Engine& engine, engine::GameObject& window, EDiscardWheelComponent& holder) {
    engine::GameObject& object = Build::Object(engine, "WheelTarget", window.GetTransform());
    auto& outline = object.AddComponent<ETargetWheelComponent>();
    // The large outline must go in first. Hole k then adds its nut at index 1 + 2k and its mark at
    // 2 + 2k, so hole 3 takes 7 and 8, the last of nine.
    outline._renderer.emplace_back(&Build::Picture(engine, object, "mech_wheel_outline", Orders::kOutline));
    for (int k = 0; k < 4; ++k) {
        engine::Vec3 spot = WheelStationGeometry::BoltSpot(k);
        std::string n = std::to_string(k);
        outline._renderer.emplace_back(&Build::Sprite(engine, "Nut_" + n, object.GetTransform(), spot,
                                                      "mech_bolt_hole_green", Orders::kOutline + 1));
        outline._renderer.emplace_back(&Build::Sprite(engine, "Mark_" + n, object.GetTransform(), spot,
                                                      "mech_bolt_mark_green", Orders::kOutline + 2));
    }
    outline._collider = &Trigger(object, kDropRadius);
    outline.SetCollider(false);
    holder.ETargetWheelComponent = &outline;
}

}  // namespace

ENewWheelDragComponent& BuildNewWheel(engine::Engine& engine, engine::GameObject& window,
                                      EDiscardWheelComponent& holder) {
    BuildOutline(engine, window, holder);
    engine::GameObject& object = Build::Object(engine, "NewWheel", window.GetTransform(), {}, false);
    auto& tyre = Build::Picture(engine, object, "mech_new_wheel_tyre", Orders::kTyre);
    Build::Sprite(engine, "Rim", object.GetTransform(), {}, "mech_new_wheel_rim", Orders::kRim);
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    // Half the tyre's width, so the touch area follows the picture: a tyre 3 units wide gets a
    // radius of 1.5. The picture must be present, as its size is read directly.
    collider.SetRadius(tyre.Sprite()->Size().x / 2);
    collider.SetEnabled(false);
    auto& wheel = object.AddComponent<ENewWheelDragComponent>();
    wheel._collider = &collider;
    wheel._renderer = &tyre;
    // The window is both the place the wheel is dragged to and, through StartParent below, the
    // parent it returns to after the step.
    wheel._targetTrans = &window.GetTransform();
    wheel.TutorSprite = tyre.Sprite();
    for (int k = 0; k < 4; ++k) wheel._bolts.emplace_back(&BuildHole(engine, object.GetTransform(), k));
    ColourSprites(engine, wheel);
    holder.ENewWheelDragComponent = &wheel;
    holder.StartParent = &window.GetTransform();
    return wheel;
}

}  // namespace game
