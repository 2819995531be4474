/*
 * Puts the dragged part at the pointer's world position with z forced to 0; without a main camera
 * the part stays where it is.
 */
#include "game/SystemCore/Scripts/Core/Module/BaseDraggableComponent.h"

#include "engine/Core/Transform.h"
#include "engine/Render/Camera.h"

namespace game {

void BaseDraggableComponent::OnPointerDrag(const engine::PointerEvent& event) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Vec3 world = camera->ScreenToWorldPoint(event.Position.x, event.Position.y, 0);
    world.z = 0;
    GetTransform().SetPosition(world);
}

}  // namespace game
