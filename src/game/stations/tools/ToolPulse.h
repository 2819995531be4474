#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Tween/Sequence.h"

namespace game {

// The idle pulse of a resting tool: a `pauseBefore`, the target's scale to `size` and back to one twice (0.2 s
// each step), a `pauseAfter`; endless, each loop starting afresh, the sequence's own timeline linear. When the
// pulse is killed, a separate tween owned by `owner` brings the scale back to one in `settle` seconds. Hold the
// returned sequence to kill it.
engine::Sequence ToolPulse(engine::Component& owner, engine::Transform& target, engine::Vec3 size, float pauseBefore,
                           float pauseAfter, float settle);
// The same with steps of `beat` seconds each.
engine::Sequence ToolPulse(engine::Component& owner, engine::Transform& target, engine::Vec3 size, float beat,
                           float pauseBefore, float pauseAfter, float settle);

}  // namespace game
