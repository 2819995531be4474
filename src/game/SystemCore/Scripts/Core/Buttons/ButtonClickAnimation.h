#pragma once

#include "engine/Core/Component.h"
#include "engine/Tween/TweenHandle.h"

namespace game {

// A short press sequence: down, up, back, up again; it ends at _maxScale, not at 1.
class ButtonClickAnimation : public engine::Component {
public:
    // Scene values
    float _minScale = 0.8f;
    float _maxScale = 1.2f;
    float _duration = 0.1f;

    void StartClickAnimation();

private:
    engine::TweenHandle _pulse;
};

}  // namespace game
