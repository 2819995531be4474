#pragma once

#include "engine/Core/Component.h"
#include "engine/Tween/TweenHandle.h"

namespace game {

// Pulses its button while it is shown: up, back, a smaller up, back, a pause; killed where it stands when hidden.
class ButtonPulse : public engine::Component {
public:
    // Scene values
    float _scaleFactorFirst = 1.2f;
    float _scaleFactorSecond = 1.1f;
    float _duration = 0.2f;
    float _interval = 2;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TweenHandle _pulse;
};

}  // namespace game
