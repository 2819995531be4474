#pragma once

#include <functional>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/visit/Scanning/ScanningRingsComponent.h"

namespace game {

// The three-ring highlight that locks onto a found part: the rings shrink from their rest scale to nothing while
// they fade in, and the task goes on when the third ring has played (0.6 s). Off (IsUsed false), it does nothing
// and never calls back, so the scene keeps it in use.
class SubSlectModelAnimation : public ScanningRingsComponent {
public:
    void PlayAnimation(std::function<void()> onComplete);
    // Every ring's run cut, and the ring hidden at its rest scale, transparent; a next run starts from there.
    void Clear() override;

private:
    engine::Sequence Lock(engine::SpriteRenderer& ring, float scaleSeconds, float fadeSeconds);
};

}  // namespace game
