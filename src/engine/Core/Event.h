#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Core/WeakRef.h"

namespace engine {

// A token for one handler of an Event. Destroying it unsubscribes, unless Release() was called.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> state, void (*remove)(const std::shared_ptr<void>&, uint64_t), uint64_t id)
        : _state(std::move(state)), _remove(remove), _id(id) {}
    Subscription(Subscription&& o) noexcept { *this = std::move(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Unsubscribe();
            _state = std::move(o._state);
            _remove = o._remove;
            _id = std::exchange(o._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Unsubscribe(); }

    void Unsubscribe() {
        if (_id == 0) return;
        if (auto state = _state.lock()) _remove(state, _id);
        _id = 0;
    }
    // Keeps the handler subscribed for the event's lifetime.
    void Release() { _id = 0; }
    bool IsActive() const { return _id != 0 && !_state.expired(); }

private:
    std::weak_ptr<void> _state;
    void (*_remove)(const std::shared_ptr<void>&, uint64_t) = nullptr;
    uint64_t _id = 0;
};

// A multicast event. Handlers run in the order added, over a snapshot taken when Invoke starts: a handler added
// during an invoke first runs in the next one, one removed during it still runs in this one. Handlers bound to an
// object are skipped once that object is destroyed. An exception from a handler propagates to the invoker.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Add(Fn fn) {
        uint64_t id = Push(std::move(fn), {}, {}, nullptr);
        return Subscription(_state, &RemoveById, id);
    }
    // Bound to `owner` by identity: Remove(owner, method) takes it out; skipped once owner is destroyed.
    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Push([owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }, KeyOf(owner, method),
             OwnerRef(owner), owner);
    }
    // Removes the last matching occurrence; an absent handler is ignored.
    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        MethodKey key = KeyOf(owner, method);
        auto& list = _state->handlers;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if ((*it)->rawOwner == owner && (*it)->key == key) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }
    // Replaces every handler with this one.
    void Assign(Fn fn) {
        Clear();
        Push(std::move(fn), {}, {}, nullptr);
    }
    void Clear() { _state->handlers.clear(); }
    bool HasHandlers() const { return !_state->handlers.empty(); }
    size_t HandlerCount() const { return _state->handlers.size(); }

    void Invoke(Args... args) const {
        if (_state->handlers.empty()) return;
        auto snapshot = _state->handlers;
        for (auto& h : snapshot) {
            if (h->bound && !h->owner.Get()) continue;
            h->fn(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct MethodKey {
        std::type_index type = typeid(void);
        unsigned char bytes[16] = {};
        bool operator==(const MethodKey& o) const { return type == o.type && std::memcmp(bytes, o.bytes, 16) == 0; }
    };
    struct Handler {
        Fn fn;
        MethodKey key;
        WeakRef<Object> owner;
        const void* rawOwner = nullptr;
        bool bound = false;
        uint64_t id = 0;
    };
    struct State {
        std::vector<std::shared_ptr<Handler>> handlers;
        uint64_t nextId = 1;
    };

    template <class T>
    static MethodKey KeyOf(T*, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= 16);
        MethodKey k{typeid(T)};
        std::memcpy(k.bytes, &method, sizeof(method));
        return k;
    }
    template <class T>
    static WeakRef<Object> OwnerRef(T* owner) {
        if constexpr (std::is_base_of_v<Object, T>) {
            return WeakRef<Object>(static_cast<Object*>(owner));
        } else {
            return {};
        }
    }
    uint64_t Push(Fn fn, MethodKey key, WeakRef<Object> owner, const void* rawOwner) {
        auto h = std::make_shared<Handler>();
        h->fn = std::move(fn);
        h->key = key;
        h->bound = !owner.IsEmpty();
        h->owner = owner;
        h->rawOwner = rawOwner;
        h->id = _state->nextId++;
        _state->handlers.push_back(h);
        return h->id;
    }
    static void RemoveById(const std::shared_ptr<void>& state, uint64_t id) {
        auto& list = static_cast<State*>(state.get())->handlers;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->id == id) {
                list.erase(it);
                return;
            }
        }
    }

    std::shared_ptr<State> _state;
};

// A single callback: assignment replaces it, invoking an empty one does nothing. The function is copied before it
// is called, so it may reassign or clear itself.
template <class... Args>
class Callback {
public:
    using Fn = std::function<void(Args...)>;

    Callback() = default;
    Callback(Fn fn) : _fn(std::move(fn)) {}
    Callback& operator=(Fn fn) {
        _fn = std::move(fn);
        return *this;
    }
    Callback& operator=(std::nullptr_t) {
        _fn = nullptr;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(_fn); }
    void Invoke(Args... args) const {
        if (!_fn) return;
        Fn copy = _fn;
        copy(std::forward<Args>(args)...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }
    const Fn& Function() const { return _fn; }

private:
    Fn _fn;
};

}  // namespace engine
