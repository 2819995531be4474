#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"

namespace game {

// The frame animation of a brush head, real or ghost.
struct BrushFrames {
    // An endless loop owned by `owner`: wait `seconds`, then `tick`. Hold it to kill it.
    static engine::Sequence Loop(engine::Component& owner, float seconds, std::function<void()> tick);
    // `frame` to the next of `frames`, wrapping to the first, shown on `head` and on `mask` (each when given).
    static void Next(int& frame, const std::vector<const engine::Sprite*>& frames, engine::SpriteRenderer* head,
                     engine::SpriteMask* mask = nullptr);
};

}  // namespace game
