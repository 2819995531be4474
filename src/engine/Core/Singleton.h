#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/Core/Engine.h"
#include "engine/Core/WeakRef.h"

namespace engine {

// The claimed instances of single-instance components, per engine, so several engines can run in one process.
class SingletonRegistry : public EngineModule {
public:
    explicit SingletonRegistry(Engine&) {}
    std::unordered_map<std::type_index, WeakRef<Component>> instances;
};

// A component that must exist once. The first instance to awake claims it (call ClaimInstance from Awake); a later
// copy destroys its own object. Instance() reads null once the owner is destroyed.
template <class T>
class Singleton {
public:
    static WeakRef<T> Instance() {
        Engine* engine = Engine::CurrentOrNull();
        if (!engine) return {};
        auto* registry = engine->Find<SingletonRegistry>();
        if (!registry) return {};
        auto it = registry->instances.find(typeid(T));
        if (it == registry->instances.end()) return {};
        return WeakRef<T>(dynamic_cast<T*>(it->second.Get()));
    }

protected:
    // True when `self` holds the instance; false when another one does, in which case self's object is destroyed.
    static bool ClaimInstance(T& self) {
        auto& instances = self.GetEngine().template Get<SingletonRegistry>().instances;
        WeakRef<Component>& slot = instances[typeid(T)];
        Component* current = slot.Get();
        if (current && current != &self && !current->IsPendingDestroy()) {
            Destroy(self.GetGameObject());
            return false;
        }
        slot = WeakRef<Component>(&self);
        return true;
    }
};

}  // namespace engine
