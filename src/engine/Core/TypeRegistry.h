#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/Core/Engine.h"
#include "engine/Core/WeakRef.h"

namespace engine {

// The dynamic type of an object.
template <class T>
std::type_index ExactType(const T& object) {
    return std::type_index(typeid(object));
}

// Instances keyed by their exact run-time type. Get<T>() looks up typeid(T) exactly, so asking with a base type
// finds nothing. Entries are weak: a destroyed instance reads as absent.
template <class Base>
class TypeRegistry {
public:
    enum class Duplicates { Replace, Throw };

    explicit TypeRegistry(std::string name, Duplicates policy) : _name(std::move(name)), _policy(policy) {}

    // Throws std::runtime_error naming the registry when the type is taken and the policy is Throw.
    void Add(Base& instance) {
        std::type_index key = ExactType(instance);
        auto it = _entries.find(key);
        if (it != _entries.end()) {
            if (_policy == Duplicates::Throw) {
                throw std::runtime_error(_name + ": an instance of " + engine::TypeName(key) + " is already registered");
            }
            it->second = WeakRef<Base>(&instance);
            return;
        }
        _entries.emplace(key, WeakRef<Base>(&instance));
    }
    bool Contains(std::type_index type) const { return _entries.count(type) > 0; }
    template <class T>
    T* Get() const {
        auto it = _entries.find(std::type_index(typeid(T)));
        if (it == _entries.end()) return nullptr;
        return dynamic_cast<T*>(it->second.Get());
    }
    Base* Get(std::type_index type) const {
        auto it = _entries.find(type);
        return it == _entries.end() ? nullptr : it->second.Get();
    }
    bool Remove(std::type_index type) { return _entries.erase(type) > 0; }
    void Clear() { _entries.clear(); }
    size_t Size() const { return _entries.size(); }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    Duplicates _policy;
    std::unordered_map<std::type_index, WeakRef<Base>> _entries;
};

}  // namespace engine
