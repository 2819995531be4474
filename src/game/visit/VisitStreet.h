#pragma once

#include "engine/Core/Vec.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

// The street outside the garage, which the arrival and the departure scroll while the car drives: a road, the
// garage and what stands along the road. It is the scene's, not a stage's, so it stays where the last scroll left
// it while other stages play.
struct VisitStreet {
    // Where the street stands while a car drives in from the left: the garage is off to the right.
    static constexpr engine::Vec3 ArrivalStart{16, 0, 0};
    // Where it stands once the garage is behind the stopped car.
    static constexpr engine::Vec3 AtGarage{0, 0, 0};

    // Builds the street under `parent`, at AtGarage. Valid while the object lives.
    static engine::Transform& Build(engine::Engine& engine, engine::Transform& parent);
};

}  // namespace game
