#pragma once

#include <array>

#include "engine/Core/Vec.h"

namespace game {

// Where the fluids step's things stand, in world units with the car's root at the origin, as the engine station
// holds it: the car's fillers (EngineFillersBuilder) and the bottles' conveyor (FluidsStepBuilder) agree on these.
struct EngineFluidsGeometry {
    // The fillers stand in a row over the engine picture, in Bottle order; the oil one in the middle.
    static constexpr std::array<engine::Vec3, 3> kFillers{{{-5.2f, 3.3f, 0}, {-1.4f, 3.6f, 0}, {2.4f, 3.3f, 0}}};
    // A poured bottle jumps to this point beside its filler's mouth and tilts towards it.
    static constexpr engine::Vec3 kMouth{-1.1f, 2.3f, 0};
    static constexpr engine::Vec3 kPourTilt{0, 0, -75};
    // The fluid level's local heights inside a tank, empty and full.
    static constexpr engine::Vec3 kLevelEmpty{0, -3.0f, 0};
    static constexpr engine::Vec3 kLevelFull{0, -0.4f, 0};
    static constexpr int kTankOrder = 6;
    // Above the engine-run parts and the tanks; a held bottle (11 + 4 and up) draws above everything here.
    static constexpr int kCapOrder = 9;
    // The bottles' conveyor slides in from the left to under the car.
    static constexpr engine::Vec3 kConveyorStart{-22, -4.2f, 0};
    static constexpr engine::Vec3 kConveyorWork{-1, -4.2f, 0};
    static constexpr float kBottleSpacing = 3;
};

}  // namespace game
