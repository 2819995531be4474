/*
 * Copies the main camera's x and y to its own object; without a main camera the object stays where
 * it is.
 */
#include "game/SystemCore/Scripts/Core/StartUp/MoveBGCamera.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/Camera.h"

namespace game {

void MoveBGCamera::FixedUpdate() {
    engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    engine::Vec3 p = cam->GetTransform().Position();
    GetTransform().SetPosition({p.x, p.y, 0});
}

}  // namespace game
