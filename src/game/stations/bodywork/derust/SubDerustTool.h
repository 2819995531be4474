#pragma once

#include <string>

#include "engine/Core/WeakRef.h"
#include "engine/Render/Animator.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/stations/bodywork/kit/RevealToolPart.h"

namespace game {

// The draggable grinder (RevealToolPart): held where it was grabbed, then slid onto the finger. At a press its
// idle picture gives way to the running one and its animator shakes; at a release OnDrag clears first, then
// OnDragEnd runs, then it shows at rest and its animator idles.
class SubDerustTool : public RevealToolPart {
public:
    // Scene values
    engine::WeakRef<engine::Animator> _animator;
    std::string _shakeAnimationTriggerName = "Shake";
    std::string _idleAnimationTriggerName = "Idle";
    engine::WeakRef<engine::SpriteRenderer> _idleToolSpriteRenderer;
    engine::WeakRef<engine::SpriteRenderer> _workingToolSpriteRenderer;

protected:
    void ShowWorking(bool working) override;
    void Release() override;
};

}  // namespace game
