/*
 * Handles a game object's teardown, activation state, component attachment and lookup by path or
 * name. Parent links live in the Transform, so each walk towards the root goes through it.
 * Activation is split in two: SetActive changes the object's own flag and calls the engine's
 * RefreshActivation, while ComputeActive works out the hierarchy state from that flag and the
 * parent's cached one.
 */
#include "engine/Core/GameObject.h"

#include "engine/Core/Engine.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
    // Components go last-added first; each unregisters its own id.
    while (!_components.empty()) _components.pop_back();
    // The engine pointer is null until Register sets it along with the id, so the id test must
    // come before GetEngine().
    if (_transform.Id()) GetEngine().Objects().Unregister(_transform);
    if (Id()) GetEngine().Objects().Unregister(*this);
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    GetEngine().RefreshActivation(*this);
}

// Climbs to the root first, because _scene is set on roots only.
Scene* GameObject::GetScene() const {
    const Transform* t = &_transform;
    while (t->Parent()) t = t->Parent();
    return t->GetGameObject()._scene;
}

std::string GameObject::Path() const {
    std::string path = _name;
    for (const Transform* t = _transform.Parent(); t; t = t->Parent()) path = t->GetGameObject()._name + "/" + path;
    return path;
}

bool GameObject::IsPendingDestroy() const {
    // With nothing marked in the engine, the walk over the ancestors is skipped.
    if (!GetEngine().AnyMarked()) return false;
    for (const GameObject* o = this; o; o = o->ParentObject()) {
        if (o->_marked) return true;
    }
    return false;
}

bool GameObject::ComputeActive() const {
    if (!_activeSelf || _destroying) return false;
    // Reads the parent's cached result instead of recursing, so a parent has to be refreshed
    // before its children. Only a root asks its scene.
    if (const Transform* parent = _transform.Parent()) return parent->GetGameObject()._activeInHierarchy;
    return _scene && _scene->IsLive();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, uint32_t callbacks, int priority) {
    Component& c = *component;
    // These fields and the list entry must be in place before the engine is told, since Awake may
    // run inside that call and use GetComponent. The reference c survives the move, which
    // transfers ownership without relocating the component.
    c._gameObject = this;
    c._callbacks = callbacks;
    c._priority = priority;
    _components.push_back(std::move(component));
    GetEngine().AttachComponentLifecycle(c);
}

namespace {
GameObject* FindIn(GameObject& go, std::string_view name) {
    // An inactive object hides its whole subtree from the search, not just itself.
    if (!go.ActiveInHierarchy()) return nullptr;
    if (go.Name() == name) return &go;
    for (Transform* child : go.GetTransform().Children()) {
        if (GameObject* found = FindIn(child->GetGameObject(), name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    for (Scene* scene : engine->LiveScenes()) {
        for (GameObject* root : scene->Roots()) {
            if (GameObject* found = FindIn(*root, name)) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
