#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Vec.h"

namespace engine {

class Engine;

// How world units map onto the pixels of one drawn frame: the main camera's orthographic view over the screen.
// Pixels here have their origin at the top left, y down, as drawing surfaces do.
struct FrameView {
    Vec2 center;
    float halfHeight = 5;
    int width = 1280;
    int height = 720;
    Color background{0.2f, 0.25f, 0.3f, 1};

    float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
    float PixelsPerUnit() const { return static_cast<float>(height) / (2 * halfHeight); }
    Vec2 WorldToPixel(Vec2 world) const;
    Vec2 PixelToWorld(Vec2 pixel) const;

    // The main camera's view over the screen's size; without a camera, a view of 5 units half height at the
    // origin.
    static FrameView Main(Engine& engine);
};

}  // namespace engine
