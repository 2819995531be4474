#pragma once

#include <functional>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/visit/Scanning/ScanningRingsComponent.h"

namespace game {

// A three-ring pulse: the rings appear one after another (at 0, 0.2 and 0.6 s), swell and fade out, and the
// pulse calls back at 1.6 s. Off (IsUsed false), it does nothing and never calls back. The scanning task does not
// fetch it.
class SubPulsationAnimationComponent : public ScanningRingsComponent {
public:
    void PlayAnimation(std::function<void()> onComplete);
    // Every ring's run cut, and the ring hidden at its rest scale, opaque.
    void Clear() override;

private:
    // Shown at `at`, swells to `scale` while fading to `alpha` over `seconds`, hidden at `hideAt`.
    engine::Sequence Swell(engine::SpriteRenderer* ring, float at, float scale, float alpha, float seconds,
                           float hideAt);

    engine::Sequence _sequence;
};

}  // namespace game
