#pragma once

#include "engine/Core/Vec.h"
#include "engine/Render/Sprite.h"
#include "game/stations/cleaning/FoamType.h"

namespace game {

class EFoamPointComponent;

// The scale range of the looks the body wash lays when a stage runs without the one before it.
inline constexpr engine::Vec2 kBodyStandaloneScale{1.35f, 1.7f};

// The look an earlier stage would have left on a target, for a stage that runs without that stage: a scale drawn
// in [scale.x, scale.y], `sprite`, no dirt; the point shown and fading to `look`.
void ShowEarlierStageLook(EFoamPointComponent& point, const engine::Sprite* sprite, FoamType look, engine::Vec2 scale);

}  // namespace game
