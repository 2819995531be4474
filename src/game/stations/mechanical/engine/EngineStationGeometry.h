#pragma once

#include <array>

#include "engine/Core/Vec.h"

namespace game {

// Where the engine station's things stand, in world units, with the car's root at the origin as the station holds
// it: the car's engine view (EngineCarPartsBuilder) and the station's steps (the step builders) agree on these.
// The engine view shows a close-up of the engine above the car; the gears sit on it and the dust puffs cover it.
struct EngineStationGeometry {
    // The close-up engine picture, and its sorting order (the car's own parts draw at 10 to 13 below it).
    static constexpr engine::Vec3 kBayCentre{-1.6f, 4.1f, 0};
    static constexpr int kBayOrder = 4;

    // One slot of the gear set: its place, its sprites' base name (mech_gear_<k>) and its spin direction. The
    // slots mesh in a chain, so every second one turns the other way.
    struct Slot {
        engine::Vec3 At;
        bool Rotate;
    };
    static constexpr int kSlots = 5;
    static constexpr std::array<Slot, kSlots> kGearSlots{{
        {{-5.0f, 4.0f, 0}, false},
        {{-3.3f, 4.6f, 0}, true},
        {{-1.45f, 4.0f, 0}, false},
        {{0.4f, 4.6f, 0}, true},
        {{1.8f, 4.0f, 0}, false},
    }};
    // The gears rest at 7 and are dragged at 9, between the gear chest's orders (8 at rest, 10 while a gear falls
    // in); the dots draw over the resting gears.
    static constexpr int kGearOrder = 7;
    static constexpr int kDotOrder = 8;
    static constexpr int kBrokenGears = 3;

    // The puffs' grid spacing over the engine picture and their sorting orders.
    static constexpr float kPuffSpacing = 1.6f;
    static constexpr int kPuffOrderMin = 14;
    static constexpr int kPuffOrderMax = 18;
    static constexpr float kPuffRadius = 0.6f;

    // The gear chest slides in from the right to beside the engine picture.
    static constexpr engine::Vec3 kChestWork{7.5f, 2.2f, 0};
    static constexpr engine::Vec3 kChestAway{19, 2.2f, 0};
    static constexpr float kChestScale = 1.3f;
    // The gear conveyor slides in from the left to under the car.
    static constexpr engine::Vec3 kConveyorStart{-22, -4.2f, 0};
    static constexpr engine::Vec3 kConveyorWork{-1, -4.2f, 0};
    static constexpr float kGearSpacing = 2.4f;
    // The air gun rises from below the screen, on its hose, to beside the engine picture.
    static constexpr engine::Vec3 kGunHoseStart{12, -10, 0};
    static constexpr engine::Vec3 kGunWork{6, -3, 0};
};

}  // namespace game
