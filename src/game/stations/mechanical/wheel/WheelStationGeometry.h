#pragma once

#include <cmath>

#include "engine/Core/Vec.h"

namespace game {

// Where the wheel station's things stand, in world units, with the car's root at the origin as the station holds
// it: the car's anchors (WheelCarPartsBuilder) and the station's own objects (the step builders) agree on these.
struct WheelStationGeometry {
    // The floor the jack and its copies stand on, whatever the car.
    static constexpr float kFloorY = -0.85f;
    // The jack's roll-in starts off-screen to the right and stops where the drag begins.
    static constexpr float kJackStartX = 12.5f;
    static constexpr float kJackMiddleX = 3.6f;
    // The jack's second object (and its handle) follow the finger this far to its left.
    static constexpr float kFingerLead = 2.5f;
    // The close-up window: open, and off-screen to the left where it slides in from and leaves to.
    static constexpr engine::Vec3 kWindowOpen{-5.5f, 2.6f, 0};
    static constexpr engine::Vec3 kWindowAway{-17.0f, 2.6f, 0};
    // The bolts sit this far from the window's centre, the first at the top; each next one is a quarter turn
    // clockwise, so the group turned by a further quarter brings it to the top.
    static constexpr float kBoltRadius = 0.62f;
    static constexpr float kBoltStep = 90;

    // Bolt k's place on a wheel in the window, local to the wheel: the first at the top, each next a quarter turn
    // clockwise. The window's bolts and the new wheel's holes share it.
    static engine::Vec3 BoltSpot(int k) {
        float radians = (90 - kBoltStep * static_cast<float>(k)) * 3.14159265f / 180;
        return {kBoltRadius * std::cos(radians), kBoltRadius * std::sin(radians), 0};
    }
};

}  // namespace game
