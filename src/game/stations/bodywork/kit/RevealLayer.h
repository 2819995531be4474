#pragma once

#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"

namespace engine {
class Engine;
}

namespace game {

// The reveal technique of the bodywork stations: the body keeps its old look on an upper layer, a copy of its
// picture laid over it, which the masks a tool drops cut away so that the body's own picture shows through.

// The body picture of a car group: the sprite renderer of the group's first child element, or null. Valid within
// the current call.
engine::SpriteRenderer* BodyRenderer(const EParentElementModel& group);

// Builds the upper layer over `body`: a new child "UpperLayer" of the body's object at local (0, 0, 0), drawing the
// body's current sprite one sorting order above it, outside masks, with a sprite mask of that same sprite whose
// custom range is (maskBack, maskFront]. The renderer lives as long as its object; its mask is on the same object.
engine::SpriteRenderer& BuildUpperLayer(engine::Engine& engine, engine::SpriteRenderer& body, int maskBack,
                                        int maskFront);

}  // namespace game
