#pragma once

#include <vector>

#include "engine/Render/Renderer.h"

namespace engine {

class Engine;
class SpriteMask;

// True when `a` draws before `b`: lower sorting layer, then lower sorting order, then the farther z (larger,
// away from the camera), then the earlier created.
bool DrawOrderLess(const Renderer& a, const Renderer& b);

// Every enabled renderer on an active object of the live scenes, in draw order. Pointers are valid within the
// call.
std::vector<const Renderer*> SortedRenderers(Engine& engine);

// A run of consecutive renderers (in draw order) that share one mask treatment: either unmasked, or the same
// interaction with the same applicable masks. A masked run is drawn offscreen and combined with its coverage.
struct WorldLayer {
    std::vector<const Renderer*> renderers;
    SpriteMaskInteraction interaction = SpriteMaskInteraction::None;
    std::vector<const SpriteMask*> masks;
};

std::vector<WorldLayer> BuildWorldLayers(Engine& engine);

}  // namespace engine
