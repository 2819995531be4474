/*
 * Moves the brush by short slides that replace one another: a drag event converts the finger's
 * screen position to a world x and starts a fresh tween from where the brush is now.
 */
#include "game/stations/tools/SubBrushDraggableComponent.h"

#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"
#include "engine/Tween/Tween.h"

namespace game {

void SubBrushDraggableComponent::OnPointerDrag(const engine::PointerEvent& event) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    float x = camera->ScreenToWorldPoint(event.Position.x, event.Position.y, 0).x;
    // Without this the earlier slide would go on pulling towards an older x.
    _sequence.Kill();
    _sequence = engine::Tween::MoveX(*this, GetTransform(), x, _timeMove);
}

void SubBrushDraggableComponent::OnPointerUp(const engine::PointerEvent& /*event*/) {
    KillFollow();
}

}  // namespace game
