#pragma once

#include "engine/Core/Engine.h"

namespace testscene {

// Where the scene's parts are, for tests that look at the picture (world units; the screen is 640 x 480 and
// the camera shows 5 units above and below the origin, so 48 pixels per unit).
inline constexpr float kPixelsPerUnit = 48;
inline constexpr int kWidth = 640, kHeight = 480;

// A small scene with one of each kind the front end draws: two overlapping sprites in sorting order, a blue
// sprite revealed by a circular mask, a gradient line, a burst of particles, a canvas with text and a button.
// Returns the button's object.
engine::GameObject& Build(engine::Engine& engine);

}  // namespace testscene
