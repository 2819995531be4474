#pragma once

#include <functional>

#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The shade an idle tutor lays over the scene while its hint shows. One fade runs at a time: a new one replaces
// the running one. A part that is off shades nothing; SetBGFade still calls back at once.
class SubTutorBgFadeComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _bg;
    // The shade's alpha while the hint shows.
    float _bgFade = 0.5f;
    // Seconds of the fade in.
    float _bgTime = 0.3f;

    // The shade's alpha to _bgFade in _bgTime, then `onComplete`.
    void SetBGFade(std::function<void()> onComplete);
    // The shade's alpha to 0 in 0.1 s.
    void EndBGFade();
    void Clear() override;

    void OnEnable() override;

private:
    engine::Sequence _sequence;
};

}  // namespace game
