#pragma once

#include <vector>

#include "engine/Core/Vec.h"

namespace engine {

class Engine;
class Renderer;
class SpriteMask;

// Whether `mask` takes part in drawing `renderer`: it participates, and has no custom range or the renderer's
// (sorting layer, order) lies in (back, front].
bool MaskApplies(const SpriteMask& mask, const Renderer& renderer);

// Every mask of the live scenes that participates, in hierarchy order. Pointers are valid within the call.
std::vector<const SpriteMask*> ParticipatingMasks(Engine& engine);

// The masks of `all` that apply to `renderer`.
std::vector<const SpriteMask*> ApplicableMasks(const Renderer& renderer, const std::vector<const SpriteMask*>& all);

// What drawing shows of `renderer` at a world point, as far as masks decide: always for no interaction;
// VisibleInside where at least one applicable mask covers; VisibleOutside where none does.
bool MaskVisibleAt(const Renderer& renderer, Vec3 worldPoint);

}  // namespace engine
