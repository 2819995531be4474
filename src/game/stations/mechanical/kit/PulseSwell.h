#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Tween/Sequence.h"

namespace game {

// One cycle of the mechanical stations' idle pulse hint on a waiting item: a 1.5 s rest, then the item's scale
// from `rest` to `rest` times `factor` (z kept at 1) and back, twice, 0.2 s each, the whole 2.3 s eased in-out sine
// as one. It plays once; the caller chains the next cycle from its completion. Hold the returned sequence to kill it.
engine::Sequence PulseSwell(engine::Component& owner, engine::Transform& item, engine::Vec3 rest, engine::Vec3 factor);

}  // namespace game
