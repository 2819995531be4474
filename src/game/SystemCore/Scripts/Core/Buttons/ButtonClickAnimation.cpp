/*
 * Builds the press feedback as one sequence of four equal scale tweens on the component's own
 * transform. With the default values it runs 0.4 seconds, through 0.8, 1.2 and 1 to 1.2, and the
 * handle is kept in _pulse.
 */
#include "game/SystemCore/Scripts/Core/Buttons/ButtonClickAnimation.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"

namespace game {

using engine::Ease;
using engine::Tween;

void ButtonClickAnimation::StartClickAnimation() {
    engine::Transform& t = GetTransform();
    _pulse = engine::Sequence::Create(*this)
                 .Append(Tween::Scale(*this, t, _minScale, _duration).SetEase(Ease::InOutSine))
                 .Append(Tween::Scale(*this, t, _maxScale, _duration).SetEase(Ease::InOutSine))
                 .Append(Tween::Scale(*this, t, 1.0f, _duration).SetEase(Ease::InOutSine))
                 .Append(Tween::Scale(*this, t, _maxScale, _duration).SetEase(Ease::InOutSine));
}

}  // namespace game
