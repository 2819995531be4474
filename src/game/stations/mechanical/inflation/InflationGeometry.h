#pragma once

#include "engine/Core/Vec.h"

namespace game {

// Where the wheel-inflation station's things stand and how they sort. Car points are local to the car's root
// (its centre); window points are local to the close-up window (its centre); the tilt is in degrees.
struct InflationGeometry {
    // The flat wheel on the body, in fractions of the body's size, and its radius in world units.
    static constexpr float kWheelX = 0.30f;
    static constexpr float kWheelY = -0.5f;
    static constexpr float kWheelRadius = 0.275f;
    // The inflating wheel skeleton: its tyre's centre above the rig's root (skeleton units of 0.01), and its scale
    // to the car's wheel.
    static constexpr float kWheelRigCentre = 0.6f;
    static constexpr float kWheelScale = 0.46f;
    // The cat stands on the floor this far beyond the body's end at the flat wheel.
    static constexpr float kCatBeside = 0.9f;
    static constexpr float kCatScale = 0.8f;
    // The cat's tap collider, from its feet up, and the point on the pump the tutorial's paw taps.
    static constexpr engine::Vec2 kCatGrip{1.3f, 1.8f};
    static constexpr engine::Vec3 kTapPoint{0.45f, 0.75f, 0};
    // The car leans this far over its flat wheel.
    static constexpr float kTilt = 6;

    // The window's flat tyre, the valve on it, the valve's docking point (local to the valve), its trigger radius.
    static constexpr engine::Vec3 kTyre{0, -0.15f, 0};
    static constexpr engine::Vec3 kValve{0.35f, 1.05f, 0};
    static constexpr engine::Vec3 kValveDock{0, 0.35f, 0};
    static constexpr float kValveReach = 0.45f;
    // The hose waits below the window, rests inside it after sliding in, and is grabbed by a box this size.
    static constexpr engine::Vec3 kHoseStart{-1.3f, -3.6f, 0};
    static constexpr engine::Vec3 kHoseRest{-1.3f, -1.4f, 0};
    static constexpr engine::Vec2 kHoseGrip{1.0f, 0.6f};

    // The close-up window's frame sorts here; the inflation wheel, valve and hose above its bolts.
    static constexpr int kWindowOrder = 22;
    // The pump scene on the car, under the dimmer; the view's copies above it (the view's own parts are lifted to
    // 30..33).
    static constexpr int kSceneOrder = 14;
    static constexpr int kViewOrder = 34;
};

}  // namespace game
