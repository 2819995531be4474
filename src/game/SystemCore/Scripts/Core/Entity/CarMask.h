#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

// A renderer of the car body and the mask that takes its sprite, so the light sweep stays on the body.
struct CarMask {
    engine::WeakRef<engine::SpriteRenderer> Renderer;
    engine::WeakRef<engine::SpriteMask> Mask;
};

}  // namespace game
