/*
 * Switches the grinder between its resting and running looks and handles the end of a drag.
 */
#include "game/stations/bodywork/derust/SubDerustTool.h"

#include "engine/Core/GameObject.h"

namespace game {

void SubDerustTool::ShowWorking(bool working) {
    if (engine::SpriteRenderer* idle = _idleToolSpriteRenderer.Get()) idle->GetGameObject().SetActive(!working);
    if (engine::SpriteRenderer* running = _workingToolSpriteRenderer.Get()) running->GetGameObject().SetActive(working);
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(working ? _shakeAnimationTriggerName : _idleAnimationTriggerName);
}

void SubDerustTool::Release() {
    // Cleared before the event, so listeners of OnDragEnd already read the grinder as not held.
    OnDrag = false;
    OnDragEnd.Invoke();
    ShowWorking(false);
}

}  // namespace game
