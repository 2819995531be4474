#pragma once

#include <array>
#include <functional>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The three-ring highlight that locks onto a found part: the rings shrink from their rest scale to nothing while
// they fade in, and the task goes on when the third ring has played (0.6 s). Off (IsUsed false), it does nothing
// and never calls back, so the scene keeps it in use.
class SubSlectModelAnimation : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _animationObjectOne;
    engine::WeakRef<engine::SpriteRenderer> _animationObjectTwo;
    engine::WeakRef<engine::SpriteRenderer> _animationObjectThree;
    engine::Vec3 _startScale{1, 1, 1};

    void PlayAnimation(std::function<void()> onComplete);
    // Every ring's run cut, and the ring hidden at its rest scale, transparent; a next run starts from there.
    void Clear() override;

private:
    void EnabledAnimationElement(engine::SpriteRenderer& ring);
    engine::Sequence Lock(engine::SpriteRenderer& ring, float scaleSeconds, float fadeSeconds);

    std::array<engine::Sequence, 3> _rings;
};

}  // namespace game
