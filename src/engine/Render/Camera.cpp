#include "engine/Render/Camera.h"

#include "engine/Core/Engine.h"
#include "engine/Render/Screen.h"

namespace engine {

float Camera::Aspect() const {
    Screen& screen = Screen::Of(GetEngine());
    return static_cast<float>(screen.PixelWidth()) / static_cast<float>(screen.PixelHeight());
}

Vec3 Camera::ScreenToWorldPoint(float sx, float sy, float zDistance) const {
    Screen& screen = Screen::Of(GetEngine());
    Vec3 c = GetTransform().Position();
    float w = static_cast<float>(screen.PixelWidth());
    float h = static_cast<float>(screen.PixelHeight());
    return {c.x + (sx / w - 0.5f) * 2 * _size * Aspect(), c.y + (sy / h - 0.5f) * 2 * _size, c.z + zDistance};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Screen& screen = Screen::Of(GetEngine());
    Vec3 c = GetTransform().Position();
    float w = static_cast<float>(screen.PixelWidth());
    float h = static_cast<float>(screen.PixelHeight());
    return {((world.x - c.x) / (2 * _size * Aspect()) + 0.5f) * w, ((world.y - c.y) / (2 * _size) + 0.5f) * h,
            world.z - c.z};
}

Camera* Camera::Main() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (Scene* scene : engine->LiveScenes()) {
        for (GameObject* root : scene->Roots()) {
            for (Camera* cam : root->GetComponentsInChildren<Camera>()) {
                if (cam->IsMain() && cam->Enabled() && cam->GetGameObject().ActiveInHierarchy()) return cam;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
