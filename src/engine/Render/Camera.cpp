/*
 * Maps between screen pixels and world space for an orthographic view, and finds the main camera.
 * Cameras add themselves in Awake, as weak references, to a registry held by the engine. Main
 * prunes and scans that registry, and walks the scenes only when a second camera qualifies.
 */
#include "engine/Render/Camera.h"

#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/WeakRef.h"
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
    // On a 1280 x 720 screen with size 5, the top right pixel corner (1280, 720) lies about 8.89
    // units right of the camera and 5 above it.
    return {c.x + (sx / w - 0.5f) * 2 * _size * Aspect(), c.y + (sy / h - 0.5f) * 2 * _size, c.z + zDistance};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Screen& screen = Screen::Of(GetEngine());
    Vec3 c = GetTransform().Position();
    float w = static_cast<float>(screen.PixelWidth());
    float h = static_cast<float>(screen.PixelHeight());
    // Inverse of ScreenToWorldPoint. _size must not be zero, since both axes divide by it.
    return {((world.x - c.x) / (2 * _size * Aspect()) + 0.5f) * w, ((world.y - c.y) / (2 * _size) + 0.5f) * h,
            world.z - c.z};
}

namespace {

// The cameras that have awoken; destroyed ones drop out when found.
class CameraRegistry : public EngineModule {
public:
    explicit CameraRegistry(Engine&) {}
    std::vector<WeakRef<Camera>> cameras;
};

bool Qualifies(const Camera& cam) {
    return cam.IsMain() && cam.Enabled() && cam.GetGameObject().ActiveInHierarchy();
}

Camera* FirstInHierarchy(Engine& engine) {
    for (Scene* scene : engine.LiveScenes()) {
        for (GameObject* root : scene->Roots()) {
            for (Camera* cam : root->GetComponentsInChildren<Camera>()) {
                if (Qualifies(*cam)) return cam;
            }
        }
    }
    return nullptr;
}

}  // namespace

void Camera::Awake() {
    GetEngine().Get<CameraRegistry>().cameras.emplace_back(*this);
}

Camera* Camera::Main() {
    Engine* engine = Engine::CurrentOrNull();
    CameraRegistry* registry = engine ? engine->Find<CameraRegistry>() : nullptr;
    if (!registry) return nullptr;
    // Pruning comes first so that the loop below can dereference each reference without a null
    // test.
    std::erase_if(registry->cameras, [](const WeakRef<Camera>& c) { return !c.Get(); });
    Camera* found = nullptr;
    for (const WeakRef<Camera>& ref : registry->cameras) {
        Camera* cam = ref.Get();
        // Disabled or inactive cameras stay registered, so they are tested afresh on each call and
        // can qualify again later.
        if (!Qualifies(*cam)) continue;
        // Several qualify: the hierarchy decides, as it always has.
        if (found) return FirstInHierarchy(*engine);
        found = cam;
    }
    return found;
}

}  // namespace engine
