#pragma once

#include <array>

#include "engine/Core/Vec.h"

namespace game {

// Where the engine station's things stand, in world units, with the car's root at the origin as the station holds
// it: the car's engine view (EngineCarPartsBuilder) and the station's steps (the step builders) agree on these.
// The engine view shows a close-up of the engine above the car; the gears sit on it and the dust puffs cover it.
struct EngineStationGeometry {
    // The close-up engine picture, and its sorting order (the car's own parts draw at 10 to 13 below it).
    static constexpr engine::Vec3 kBayCentre{-1.2f, 3.3f, 0};
    static constexpr int kBayOrder = 4;

    // One slot of the gear set: its place, its sprites' base name (mech_gear_<k>) and its spin direction. The
    // slots mesh in a chain, so every second one turns the other way.
    struct Slot {
        engine::Vec3 At;
        bool Rotate;
    };
    static constexpr int kSlots = 5;
    static constexpr std::array<Slot, kSlots> kGearSlots{{
        {{-3.9f, 3.5f, 0}, false},
        {{-2.6f, 3.95f, 0}, true},
        {{-1.2f, 3.55f, 0}, false},
        {{0.25f, 3.95f, 0}, true},
        {{1.3f, 3.5f, 0}, false},
    }};
    // The gears rest at 7 and are dragged at 9, between the gear chest's orders (8 at rest, 10 while a gear falls
    // in); the dots draw over the resting gears.
    static constexpr int kGearOrder = 7;
    static constexpr int kDotOrder = 8;
    static constexpr int kBrokenGears = 3;

    // The puffs' grid spacing over the engine picture and their sorting orders.
    static constexpr float kPuffSpacing = 1.3f;
    static constexpr int kPuffOrderMin = 14;
    static constexpr int kPuffOrderMax = 18;
    static constexpr float kPuffRadius = 0.45f;
};

}  // namespace game
