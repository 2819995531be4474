#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Vec.h"
#include "engine/Tween/Sequence.h"

namespace game {

// Holds the owner's own object at the local point `at`: it is put there now and again every 0.1 s, looping until
// the returned sequence is killed (or the owner is destroyed).
engine::Sequence HoldAt(engine::Component& owner, engine::Vec3 at);

}  // namespace game
