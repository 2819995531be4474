#pragma once

#include <cstdint>

#include "engine/Core/Object.h"
#include "engine/Core/WeakRef.h"

namespace engine {

// A tween's target: a weak reference that keeps its resolved pointer while no object of the engine has left the
// object table since, so a running tween looks its target up only after something was destroyed.
template <class T>
class TweenTarget {
public:
    explicit TweenTarget(T& target) : _ref(target) {}

    // Null once the target is gone. Valid within the current call.
    T* Get() const {
        ObjectTable* table = ObjectTable::Current();
        if (!table) return nullptr;
        if (table != _table || table->Releases() != _resolvedAt) {
            _object = _ref.Get();
            _table = table;
            _resolvedAt = table->Releases();
        }
        return _object;
    }

private:
    WeakRef<T> _ref;
    mutable T* _object = nullptr;
    mutable const ObjectTable* _table = nullptr;
    mutable uint64_t _resolvedAt = 0;
};

}  // namespace engine
