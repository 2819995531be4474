/*
 * Picks the world object a pointer hits. The screen point becomes a world point through the main
 * camera, physics lists the colliders there, and one pass keeps the frontmost object with a live
 * pointer handler. Equal draw keys are settled by comparing hierarchy paths.
 */
#include "engine/Input/PointerTargets.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SortingLayers.h"

namespace engine {

namespace {

// Sibling indices from the scene down to the object, the scene's place among the live scenes first.
std::vector<int> HierarchyPath(const GameObject& go) {
    // Filled from the object upwards, then reversed. In scene 0, the second child of the first
    // root gives {0, 0, 1}; its parent gives the prefix {0, 0}, which compares as smaller, so
    // parents precede children.
    std::vector<int> path;
    const Transform* t = &go.GetTransform();
    for (; t->Parent(); t = t->Parent()) path.push_back(t->GetSiblingIndex());
    path.push_back(t->GetSiblingIndex());
    Scene* scene = t->GetGameObject().GetScene();
    auto scenes = go.GetEngine().LiveScenes();
    path.push_back(static_cast<int>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// Larger is nearer the viewer: (layer, order, -z).
std::tuple<int, int, float> DrawKey(const GameObject& go) {
    if (const Renderer* r = go.GetComponent<Renderer>()) {
        return {r->SortingLayerIndex(), r->SortingOrder(), -go.GetTransform().Position().z};
    }
    return {SortingLayers::IndexOf("Default"), 0, -go.GetTransform().Position().z};
}

bool Above(const GameObject& a, const GameObject& b) {
    auto ka = DrawKey(a), kb = DrawKey(b);
    if (ka != kb) return ka > kb;
    // The arguments are swapped because the later object in the hierarchy counts as nearer.
    return HierarchyBefore(b, a);
}

}  // namespace

bool HasPointerHandler(const GameObject& go) {
    return std::any_of(go.Components().begin(), go.Components().end(), [](const auto& c) {
        return (c->CallbackMask() & kCbPointerAny) && c->IsActiveAndEnabled() && !c->IsPendingDestroy();
    });
}

bool HierarchyBefore(const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    return HierarchyPath(a) < HierarchyPath(b);
}

GameObject* TopmostPointerTarget(Engine& engine, Vec2 screen) {
    auto* physics = engine.Find<PhysicsWorld>();
    if (!physics) return nullptr;
    Camera* camera = Camera::Main();
    Vec2 world = camera ? camera->ScreenToWorldPoint(screen.x, screen.y, 0).XY() : screen;
    GameObject* best = nullptr;
    for (Collider2D* c : physics->CollidersAt(world)) {
        GameObject& go = c->GetGameObject();
        // An object with several colliders here turns up once for each; the first test avoids
        // comparing it with itself.
        if (&go == best || !HasPointerHandler(go)) continue;
        if (!best || Above(go, *best)) best = &go;
    }
    return best;
}

}  // namespace engine
