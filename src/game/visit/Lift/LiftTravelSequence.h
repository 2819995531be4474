#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"

namespace game {

// One travel of a car lift, owned by `owner`: the support (when there is one) from `fromHeight` to `toHeight` at
// `width`, joined by the platform and the car (when there is one) moving to their world targets (z 0), all over
// `duration` with the default ease. `onHeight` sees every height applied. The sequence is returned without a
// completion, so the lift appends its own end.
engine::Sequence LiftTravelSequence(engine::Component& owner, engine::SpriteRenderer* support,
                                    engine::Transform& platform, engine::Transform* car, float width, float fromHeight,
                                    float toHeight, engine::Vec2 platformTo, engine::Vec2 carTo, float duration,
                                    std::function<void(float)> onHeight = {});

}  // namespace game
