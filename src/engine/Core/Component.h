#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/Core/Object.h"
#include "engine/Core/WeakRef.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct PointerEvent;
class Routine;
struct RoutineHandle;

// Which overridable callbacks a component class implements; computed when the component is added, so the engine
// only visits components that do something in a phase.
enum CallbackBits : uint32_t {
    kCbFixedUpdate = 1u << 0,
    kCbUpdate = 1u << 1,
    kCbLateUpdate = 1u << 2,
    kCbAppPause = 1u << 3,
    kCbAppQuit = 1u << 4,
    kCbTriggerEnter = 1u << 5,
    kCbTriggerStay = 1u << 6,
    kCbTriggerExit = 1u << 7,
    kCbPointerDown = 1u << 8,
    kCbPointerDrag = 1u << 9,
    kCbPointerUp = 1u << 10,
    kCbPointerClick = 1u << 11,
    kCbPointerCancel = 1u << 12,
    kCbPointerAny = kCbPointerDown | kCbPointerDrag | kCbPointerUp | kCbPointerClick,
    kCbTriggerAny = kCbTriggerEnter | kCbTriggerStay | kCbTriggerExit,
};

// A behaviour attached to one game object for its whole life. Lifecycle: Awake (once, when the object is first
// active in hierarchy), OnEnable/OnDisable (each time it becomes active and enabled / stops being so), Start (once,
// at the next start point after its first OnEnable), the per-frame updates, OnDestroy (at the end-of-frame pass,
// only if it was ever awoken).
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in hierarchy, and OnEnable delivered.
    bool IsActiveAndEnabled() const { return _enableDelivered; }
    bool IsPendingDestroy() const;

    template <class T>
    T* GetComponent() const;

    // Timed routines owned by this component: they stop when its object becomes inactive or is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // The object was put under another parent (or made a root, or a template's root was attached), before any
    // activation change the move causes. Reaches every component of the moved object, enabled or not.
    virtual void OnTransformParentChanged() {}

    // Trigger callbacks reach every component of an active object, enabled or not. `other` is null for an exit
    // whose other collider was destroyed.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // Pointer callbacks, for colliders of this object and for UI elements; enabled components only.
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    // The pressed object was deactivated or destroyed while held; no up follows.
    virtual void OnPointerCancel() {}

    uint32_t CallbackMask() const { return _callbacks; }
    int ExecutionPriority() const { return _priority; }

private:
    friend class GameObject;
    friend class Engine;

    GameObject* _gameObject = nullptr;
    uint32_t _callbacks = 0;
    int _priority = 0;
    uint64_t _enableOrder = 0;  // order of first enable; 0 until then
    bool _enabled = true;
    bool _awoken = false;
    bool _enableDelivered = false;
    bool _started = false;
    bool _marked = false;
    bool _destroying = false;  // inside the destruction pass: it is never enabled again
};

// The execution priority of a component class: lower runs first; set with `static constexpr int ExecutionOrder`.
template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::ExecutionOrder; }) {
        return T::ExecutionOrder;
    } else {
        return 0;
    }
}

// A class implements a callback when its member of that name is not Component's own. A name T overloads or hides
// cannot be inspected, and counts as implemented: the engine then merely visits it.
#define ENGINE_CB_BIT(T, Method, Bit)                                                                        \
    ([] {                                                                                                     \
        if constexpr (requires { &T::Method; }) {                                                             \
            return std::is_same_v<decltype(&T::Method), decltype(&Component::Method)> ? 0u                    \
                                                                                      : static_cast<uint32_t>(Bit); \
        } else {                                                                                              \
            return static_cast<uint32_t>(Bit);                                                                \
        }                                                                                                     \
    }())

template <class T>
constexpr uint32_t CallbackMaskOf() {
    return ENGINE_CB_BIT(T, FixedUpdate, kCbFixedUpdate) | ENGINE_CB_BIT(T, Update, kCbUpdate) |
           ENGINE_CB_BIT(T, LateUpdate, kCbLateUpdate) | ENGINE_CB_BIT(T, OnApplicationPause, kCbAppPause) |
           ENGINE_CB_BIT(T, OnApplicationQuit, kCbAppQuit) | ENGINE_CB_BIT(T, OnTriggerEnter2D, kCbTriggerEnter) |
           ENGINE_CB_BIT(T, OnTriggerStay2D, kCbTriggerStay) | ENGINE_CB_BIT(T, OnTriggerExit2D, kCbTriggerExit) |
           ENGINE_CB_BIT(T, OnPointerDown, kCbPointerDown) | ENGINE_CB_BIT(T, OnPointerDrag, kCbPointerDrag) |
           ENGINE_CB_BIT(T, OnPointerUp, kCbPointerUp) | ENGINE_CB_BIT(T, OnPointerClick, kCbPointerClick) |
           ENGINE_CB_BIT(T, OnPointerCancel, kCbPointerCancel);
}

#undef ENGINE_CB_BIT

}  // namespace engine
