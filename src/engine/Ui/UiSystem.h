#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/WeakRef.h"
#include "engine/Input/UiInput.h"

namespace engine {

class Canvas;
class DrawList;
class Graphic;
class RectTransform;

// The UI side of pointer input and the drawing of canvases. A press goes to the topmost raycast target under
// the pointer and bubbles to the nearest object, itself included, with an enabled component implementing the
// handler; later drags and the release go to the objects chosen at the press. A click needs the release over an
// element whose click handler is the one pressed; clicks are delivered after all pointers' releases. Created with the first canvas; it registers itself as the
// input's UI sink for the engine's life.
class UiSystem : public EngineModule, public UiInputSink {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    static UiSystem& Of(Engine& engine) { return engine.Get<UiSystem>(); }

    // A screen point (pixels, origin bottom left, y up) on the z = 0 plane of the world, through the main camera.
    static Vec3 ScreenToWorld(Engine& engine, Vec2 screen);

    bool PointerDown(const PointerEvent& event) override;
    void PointerDrag(const PointerEvent& event) override;
    void PointerUp(const PointerEvent& event) override;
    std::vector<WeakRef<GameObject>> RaycastAll(Vec2 screen) const override;
    // Delivers the clicks found by the releases since the last call, in release order. The input phase calls it
    // after every pointer's down, drag and up.
    void DeliverClicks() override;
    // The screen centre (pixels, y up) of the object's rectangle, when it is a UI element under a canvas.
    std::optional<Vec2> ScreenRectCentre(const GameObject& element) const override;
    // Whether a graphic on the object draws: active under an active canvas, enabled, with some alpha left after
    // its canvas groups.
    bool IsDrawn(const GameObject& element) const override;

    // The layout pass, before input and before drawing: places every active canvas for the current screen and
    // camera (nothing is written when nothing changed), then re-anchors the objects moved under another parent
    // since the last pass.
    void UpdateLayout();
    // Canvases join when they awake; destroyed ones drop out.
    void AddCanvas(Canvas& canvas);
    // Queues an object moved under another parent for the next layout pass.
    void LayOutLater(RectTransform& moved);
    // Appends every active canvas's graphics in draw order (canvases by sort order, then hierarchy order).
    void Draw(DrawList& out);

    // Active root canvases, bottom first. Pointers are valid within the call.
    std::vector<Canvas*> Canvases() const;

private:
    struct PendingClick {
        WeakRef<GameObject> target;
        PointerEvent event;
    };
    struct Press {
        WeakRef<GameObject> dragTarget;
        WeakRef<GameObject> upTarget;
        WeakRef<GameObject> clickTarget;
    };
    std::vector<Graphic*> RaycastGraphics(Vec2 screen) const;
    void Deliver(GameObject* target, uint32_t bit, const PointerEvent& event);

    Engine& _engine;
    std::vector<WeakRef<Canvas>> _canvases;
    std::vector<WeakRef<RectTransform>> _moved;
    std::map<int, Press> _presses;
    std::vector<PendingClick> _clicks;
};

}  // namespace engine
