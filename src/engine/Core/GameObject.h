#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"

namespace engine {

class Scene;

// A named scene object with one Transform and an ordered list of components. Owned by its engine's scene graph;
// hold it through WeakRef<GameObject> across calls.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    bool ActiveSelf() const { return _activeSelf; }
    // Itself and every ancestor active, in a live scene.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    // The scene of this object's root; null while it is being built from a template.
    Scene* GetScene() const;
    // Names from the scene root, "GameScene/Windows/MainWindow".
    std::string Path() const;
    // Marked for destruction, itself or an ancestor, and not yet destroyed by the end-of-frame pass.
    bool IsPendingDestroy() const;

    // Adds a component. On an object active in hierarchy its Awake and OnEnable run before this returns.
    // Callback overrides of T must be public. The reference is valid while the component lives.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        AttachComponent(std::move(owned), CallbackMaskOf<T>(), ExecutionOrderOf<T>());
        return component;
    }

    // The first component in add order whose dynamic type is T or derives from T.
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // Searches this object, then its descendants in pre-order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : _transform.Children()) {
            if (auto* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->ParentObject()) {
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // The first active object with that name, in hierarchy order over the live scenes of the current engine.
    static GameObject* Find(std::string_view name);

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    GameObject(std::string name);

    GameObject* ParentObject() const { return _transform.Parent() ? &_transform.Parent()->GetGameObject() : nullptr; }
    void AttachComponent(std::unique_ptr<Component> component, uint32_t callbacks, int priority);
    bool ComputeActive() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (Transform* child : _transform.Children()) child->GetGameObject().CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;  // set on roots only
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _marked = false;
    bool _destroying = false;  // inside the destruction pass, which leaves it inactive for good
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
