/*
 * Maps the event's screen position to a world point, falling back to raw pixels without a main
 * camera.
 */
#include "engine/Input/PointerEvent.h"

#include "engine/Render/Camera.h"

namespace engine {

Vec3 PointerEvent::WorldPosition(float zDistance) const {
    Camera* camera = Camera::Main();
    if (!camera) return {Position.x, Position.y, zDistance};
    return camera->ScreenToWorldPoint(Position.x, Position.y, zDistance);
}

}  // namespace engine
