#pragma once

#include "engine/Core/Vec.h"
#include "game/stations/mechanical/wheel/JackPicture.h"
#include "game/stations/mechanical/wheel/WheelStationGeometry.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class SubJackEndMoveComponent;
class SubJackUpComponent;
class SubModuleProvider;
class SubWheelAnimationJackComponent;

// The scene values of the jack copy that the later wheel steps show under the raised car.
struct JackCopyLayout {
    // The copy stands on the floor; SetJack moves it under the car's jack point.
    engine::Vec3 Home{0, WheelStationGeometry::kFloorY, 0};
    // The finale's roll-away, off-screen to the right, and the lowering before it.
    engine::Vec3 RollAway{WheelStationGeometry::kJackStartX, WheelStationGeometry::kFloorY, 0};
    float RollAwayTime = 1.2f;
    float LowerTime = 0.8f;
    float PlateStep = 0.1f;
    engine::Vec3 WheelsRollAway{0, 0, -720};
    float WheelsRollAwayTime = 1.2f;
    bool Used = true;
};

// Builds "JackCopy" under `parent`, hidden: a jack picture without the tube and body (the pose a copy takes is
// the plate and the lines), drawn behind and in front of the car itself. Several steps may share one copy: each
// shows it at its start and hides it at its end within one call chain.
JackPicture BuildJackCopy(engine::Engine& engine, engine::Transform& parent, const JackCopyLayout& layout = {});

// A step's parts for the copy, on `host` and listed in `provider`: the rise part (plate and lines), the roll-away
// part and, with `withWheels`, the wheel part (the wrench and bolts steps). The references live as long as `host`.
struct JackCopyParts {
    SubJackUpComponent& Up;
    SubJackEndMoveComponent& Move;
    SubWheelAnimationJackComponent* Wheels;
};
JackCopyParts AddJackCopyParts(engine::GameObject& host, SubModuleProvider& provider, const JackPicture& copy,
                               bool withWheels, const JackCopyLayout& layout = {});

}  // namespace game
