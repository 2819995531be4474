#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/Core/Object.h"

namespace engine {

// A reference that reads as null once its object is destroyed (after the end-of-frame pass) and never resolves
// to another object. The only way to keep a reference to an object across calls.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : _id(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    WeakRef(T& object) : _id(static_cast<const Object&>(object).Id()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    WeakRef(const WeakRef<U>& other) : _id(other.Id()) {}

    // The object, or null once it is destroyed. The pointer is valid within the current call only.
    T* Get() const {
        ObjectTable* table = ObjectTable::Current();
        if (!table) return nullptr;
        return static_cast<T*>(table->Resolve(_id));
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return _id; }
    bool IsEmpty() const { return !_id; }
    void Reset() { _id = {}; }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a._id == b._id; }
    friend bool operator==(const WeakRef& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    ObjectId _id;
};

}  // namespace engine
