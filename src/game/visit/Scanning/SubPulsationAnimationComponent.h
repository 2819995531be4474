#pragma once

#include <array>
#include <functional>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// A three-ring pulse: the rings appear one after another (at 0, 0.2 and 0.6 s), swell and fade out, and the
// pulse calls back at 1.6 s. Off (IsUsed false), it does nothing and never calls back. The scanning task does not
// fetch it.
class SubPulsationAnimationComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _animationObjectOne;
    engine::WeakRef<engine::SpriteRenderer> _animationObjectTwo;
    engine::WeakRef<engine::SpriteRenderer> _animationObjectThree;
    engine::Vec3 _startScale{1, 1, 1};

    void PlayAnimation(std::function<void()> onComplete);
    // Every ring's run cut, and the ring hidden at its rest scale, opaque.
    void Clear() override;

private:
    void EnabledAnimationElement(engine::SpriteRenderer& ring);
    // Shown at `at`, swells to `scale` while fading to `alpha` over `seconds`, hidden at `hideAt`.
    engine::Sequence Swell(engine::SpriteRenderer* ring, float at, float scale, float alpha, float seconds,
                           float hideAt);

    std::array<engine::Sequence, 3> _rings;
    engine::Sequence _sequence;
};

}  // namespace game
