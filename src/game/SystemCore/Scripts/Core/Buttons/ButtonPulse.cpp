/*
 * Loops a scale sequence from enabling to disabling. With the default values the four tweens take
 * 0.8 seconds and the pause 2, so one cycle lasts 2.8 seconds.
 */
#include "game/SystemCore/Scripts/Core/Buttons/ButtonPulse.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"

namespace game {

using engine::Ease;
using engine::Tween;

void ButtonPulse::OnEnable() {
    engine::Transform& t = GetTransform();
    _pulse = engine::Sequence::Create(*this)
                 .Append(Tween::Scale(*this, t, _scaleFactorFirst, _duration).SetEase(Ease::InOutSine))
                 .Append(Tween::Scale(*this, t, 1.0f, _duration).SetEase(Ease::InOutSine))
                 .Append(Tween::Scale(*this, t, _scaleFactorSecond, _duration).SetEase(Ease::InOutSine))
                 .Append(Tween::Scale(*this, t, 1.0f, _duration).SetEase(Ease::InOutSine))
                 .AppendInterval(_interval)
                 .SetLoops(-1, engine::LoopType::Restart);
}

// The sequence loops without end, so it has to be killed here; the next OnEnable builds a new one.
void ButtonPulse::OnDisable() { _pulse.Kill(); }

}  // namespace game
