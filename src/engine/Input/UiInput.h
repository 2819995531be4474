#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Input/PointerEvent.h"

namespace engine {

// What the pointer dispatch needs of the UI. The UI module implements it and registers itself in UiInput; with no
// UI registered every press goes to the world.
class UiInputSink {
public:
    virtual ~UiInputSink() = default;
    // A new press. True when a raycast-target UI element took it: that pointer then belongs to the UI for its
    // whole life and the world gets none of its events.
    virtual bool PointerDown(const PointerEvent& event) = 0;
    // Later events of a pointer the UI took (drag every frame while held; up wherever it is released).
    virtual void PointerDrag(const PointerEvent& event) = 0;
    virtual void PointerUp(const PointerEvent& event) = 0;
    // Raycast-target elements under a screen point, topmost first, over every active canvas.
    virtual std::vector<WeakRef<GameObject>> RaycastAll(Vec2 screen) const = 0;
    // Called once per input phase after every pointer's down, drag and up: the UI delivers the clicks it found.
    virtual void DeliverClicks() {}
    // For the test and script driver: the screen centre of a UI element's rect, when the object is one.
    virtual std::optional<Vec2> ScreenRectCentre(const GameObject& /*element*/) const { return std::nullopt; }
    // For the test and script driver: whether a UI graphic on the object draws (under its canvas groups' alpha).
    virtual bool IsDrawn(const GameObject& /*element*/) const { return false; }
};

class UiInput : public EngineModule {
public:
    explicit UiInput(Engine&) {}
    // The sink lives as long as the module that registered it; it clears this on destruction.
    UiInputSink* sink = nullptr;
};

}  // namespace engine
