/*
 * Builds one sequence whose steps run in the order they are appended: wait, fade, wait, fade, then
 * the callback.
 */
#include "game/SystemCore/Scripts/Core/StartUp/SplashScreen.h"

#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tween.h"

namespace game {

void SplashScreen::PlaySplashAnimation(std::function<void()> onComplete) {
    engine::Sequence sequence = engine::Sequence::Create(*this).AppendInterval(_splashInterval);
    if (engine::Image* tolmar = _splashTolmar.Get()) {
        sequence.Append(engine::Tween::Fade(*this, *tolmar, 0.0f, _splashFadeDuration));
    } else {
        // A missing image becomes a wait of the same length, so the total holds: 1 + 0.5 + 3 + 0.5
        // = 5 s with the default values.
        sequence.AppendInterval(_splashFadeDuration);
    }
    sequence.AppendInterval(3);
    if (engine::Image* ferrun = _splashFerrun.Get()) {
        sequence.Append(engine::Tween::Fade(*this, *ferrun, 0.0f, _splashFadeDuration));
    } else {
        sequence.AppendInterval(_splashFadeDuration);
    }
    sequence.AppendCallback([onComplete] {
        if (onComplete) onComplete();
    });
}

}  // namespace game
