#pragma once

#include <functional>
#include <type_traits>

#include "engine/Core/WeakRef.h"

namespace game {

// A handler for another object to keep across frames (a target's hit handler, a microbe's callbacks): it calls
// `method` on `owner` while the owner lives and does nothing once it is destroyed.
template <class T, class Base>
requires std::is_base_of_v<Base, T> std::function<void()> WeakHandler(T& owner, void (Base::*method)()) {
    return [ref = engine::WeakRef<T>(&owner), method] {
        if (T* target = ref.Get()) (target->*method)();
    };
}

}  // namespace game
