#pragma once

#include "engine/Core/Color.h"

namespace game {

// One entry of PaintControllingScripts: the two start colours of the spray particles.
struct ColorPaintSelect {
    engine::Color ColorOne;
    engine::Color ColorTwo;
};

}  // namespace game
