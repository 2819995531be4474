#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Input/PointerEvent.h"

namespace engine {

class Engine;
class InputSystem;
struct PointerState;

// Routes each pointer's events, once per frame in the input phase, in press order.
//
// A press goes first to the UI (when a raycast-target element takes it, the UI owns that pointer for its whole
// life), else to the topmost world target under it: the object of a participating collider that has an enabled
// component implementing a pointer handler. The pressed object captures the pointer: its drags (every frame while
// held, from the frame after the press, moved or not; in the release frame only if it moved) and its up go to the
// same components wherever the pointer is. A release over the pressed object also clicks it; clicks are delivered
// after every pointer's down, drag and up. A captured object that becomes inactive ends the capture at once:
// OnPointerCancel, then no further event of that pointer.
class PointerDispatch {
public:
    explicit PointerDispatch(Engine& engine);

    void Run(InputSystem& input);

private:
    enum class Owner { None, World, Ui };
    struct Capture {
        int id = 0;
        Owner owner = Owner::None;
        WeakRef<GameObject> object;
        std::vector<WeakRef<Component>> handlers;
        Vec2 pressPosition;
        Vec2 lastPosition;  // of the last event delivered
    };
    struct Click {
        std::vector<WeakRef<Component>> handlers;
        PointerEvent event;
    };

    void Press(const PointerState& p);
    void Drag(int id, Vec2 position);
    void Release(int id, Vec2 position, std::vector<Click>& clicks);
    void Deliver(int id, uint32_t bit, const PointerEvent& event);
    void OnDeactivating(GameObject& go);
    Capture* Find(int id);
    PointerEvent MakeEvent(const Capture& c, Vec2 position) const;

    Engine& _engine;
    std::vector<Capture> _captures;
};

}  // namespace engine
