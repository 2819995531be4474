/*
 * Builds a pulse from scale tweens to absolute sizes, ending at `rest`, so chained cycles don't
 * add up.
 */
#include "game/stations/mechanical/kit/PulseSwell.h"

#include "engine/Tween/Tween.h"

namespace game {

engine::Sequence PulseSwell(engine::Component& owner, engine::Transform& item, engine::Vec3 rest, engine::Vec3 factor) {
    // A rest of 0.5 and a factor of 1.2 in x and y swell to (0.6, 0.6, 1).
    engine::Vec3 up{rest.x * factor.x, rest.y * factor.y, 1};
    return engine::Sequence::Create(owner)
        .AppendInterval(1.5f)
        .Append(engine::Tween::Scale(owner, item, up, 0.2f))
        .Append(engine::Tween::Scale(owner, item, rest, 0.2f))
        .Append(engine::Tween::Scale(owner, item, up, 0.2f))
        .Append(engine::Tween::Scale(owner, item, rest, 0.2f))
        .SetEase(engine::Ease::InOutSine);
}

}  // namespace game
