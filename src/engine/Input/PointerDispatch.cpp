/*
 * Turns each frame's pointer states into component callbacks, with one capture for each pointer id
 * from press to release. Press picks the owner, and Drag and Release send later events to it,
 * through Deliver when it is a world object. Clicks are gathered along the way and sent at the end
 * of Run. Handlers may deactivate or destroy objects in the middle of a delivery, so components
 * are held by weak references and tested again before each call.
 */
#include "engine/Input/PointerDispatch.h"

#include <algorithm>

#include "engine/Core/Engine.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/PointerTargets.h"
#include "engine/Input/UiInput.h"

namespace engine {

namespace {

UiInputSink* SinkOf(Engine& engine) {
    auto* ui = engine.Find<UiInput>();
    return ui ? ui->sink : nullptr;
}

void Call(Engine& engine, Component& c, uint32_t bit, const PointerEvent& e) {
    switch (bit) {
        case kCbPointerDown:
            engine.Guard("OnPointerDown", &c, [&] { c.OnPointerDown(e); });
            break;
        case kCbPointerDrag:
            engine.Guard("OnPointerDrag", &c, [&] { c.OnPointerDrag(e); });
            break;
        case kCbPointerUp:
            engine.Guard("OnPointerUp", &c, [&] { c.OnPointerUp(e); });
            break;
        case kCbPointerClick:
            engine.Guard("OnPointerClick", &c, [&] { c.OnPointerClick(e); });
            break;
        default:
            break;
    }
}

// Tested right before each call, because an earlier handler may have disabled or destroyed the
// component since the press.
bool Reachable(const Component& c, uint32_t bit) {
    return (c.CallbackMask() & bit) && c.IsActiveAndEnabled() && !c.IsPendingDestroy();
}

}  // namespace

PointerDispatch::PointerDispatch(Engine& engine) : _engine(engine) {
    engine.AddDeactivationListener([this](GameObject& go) { OnDeactivating(go); });
}

void PointerDispatch::Run(InputSystem& input) {
    std::vector<Click> clicks;
    // A copy: handlers may queue input, which only the next poll applies, but nothing here may see it change.
    std::vector<PointerState> pointers = input.Pointers();
    for (const PointerState& p : pointers) {
        if (p.Ignored) continue;
        if (p.Began) Press(p);
        if (!p.Began && !p.Ended) Drag(p.Id, p.Position);
        if (p.Ended) {
            const Capture* c = Find(p.Id);
            // A press and release in one frame sends no drag: down at x 10 and up at x 14 give an
            // up with a delta of 4. For an older press the drag takes the movement, and the up
            // that follows has a zero delta.
            if (!p.Began && c && p.Position != c->lastPosition) Drag(p.Id, p.Position);
            Release(p.Id, p.Position, clicks);
        }
    }
    for (const Click& click : clicks) {
        for (const auto& ref : click.handlers) {
            Component* c = ref.Get();
            if (c && Reachable(*c, kCbPointerClick)) Call(_engine, *c, kCbPointerClick, click.event);
        }
    }
    // The UI's clicks come after the world's.
    if (UiInputSink* sink = SinkOf(_engine)) sink->DeliverClicks();
}

PointerDispatch::Capture* PointerDispatch::Find(int id) {
    for (Capture& c : _captures) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

PointerEvent PointerDispatch::MakeEvent(const Capture& c, Vec2 position) const {
    PointerEvent e;
    e.PointerId = c.id;
    e.Position = position;
    e.PressPosition = c.pressPosition;
    // Callers update lastPosition only after this, or the delta would be zero.
    e.Delta = position - c.lastPosition;
    e.Moved = e.Delta != Vec2{};
    return e;
}

void PointerDispatch::Press(const PointerState& p) {
    // Drops a capture left from an earlier press of this id, so that Find has one match at most.
    std::erase_if(_captures, [&](const Capture& c) { return c.id == p.Id; });
    Capture capture;
    capture.id = p.Id;
    capture.pressPosition = capture.lastPosition = p.PressPosition;
    PointerEvent e = MakeEvent(capture, p.PressPosition);
    if (UiInputSink* sink = SinkOf(_engine); sink && sink->PointerDown(e)) {
        capture.owner = Owner::Ui;
        _captures.push_back(capture);
        return;
    }
    GameObject* target = TopmostPointerTarget(_engine, p.PressPosition);
    if (target) {
        capture.owner = Owner::World;
        capture.object = target;
        for (const auto& c : target->Components()) {
            // The receivers are fixed at the press, disabled ones included; components added to
            // the object later get nothing from this pointer.
            if (c->CallbackMask() & (kCbPointerAny | kCbPointerCancel)) capture.handlers.emplace_back(c.get());
        }
    }
    // Stored before the down is delivered: Deliver looks it up by id, and a down handler that
    // deactivates the object must find a capture to cancel. A press that hit nothing is stored
    // too, with no owner, and its drags are ignored.
    _captures.push_back(capture);
    if (target) Deliver(p.Id, kCbPointerDown, e);
}

void PointerDispatch::Drag(int id, Vec2 position) {
    Capture* c = Find(id);
    if (!c || c->owner == Owner::None) return;
    PointerEvent e = MakeEvent(*c, position);
    c->lastPosition = position;
    if (c->owner == Owner::Ui) {
        if (UiInputSink* sink = SinkOf(_engine)) sink->PointerDrag(e);
        return;
    }
    Deliver(id, kCbPointerDrag, e);
}

void PointerDispatch::Release(int id, Vec2 position, std::vector<Click>& clicks) {
    Capture* c = Find(id);
    if (!c) return;
    PointerEvent e = MakeEvent(*c, position);
    c->lastPosition = position;
    if (c->owner == Owner::Ui) {
        if (UiInputSink* sink = SinkOf(_engine)) sink->PointerUp(e);
    } else if (c->owner == Owner::World) {
        // Whether the release is over the pressed object is decided before the up, which may switch its collider off.
        GameObject* pressed = c->object.Get();
        bool over = pressed && TopmostPointerTarget(_engine, position) == pressed;
        std::vector<WeakRef<Component>> handlers = c->handlers;
        Deliver(id, kCbPointerUp, e);
        // Queued even if the up handler disabled the object; Run tests each component again before
        // it clicks.
        if (over) clicks.push_back({std::move(handlers), e});
    }
    std::erase_if(_captures, [&](const Capture& k) { return k.id == id; });
}

void PointerDispatch::Deliver(int id, uint32_t bit, const PointerEvent& event) {
    Capture* capture = Find(id);
    if (!capture) return;
    std::vector<WeakRef<Component>> handlers = capture->handlers;
    for (const auto& ref : handlers) {
        // A handler may deactivate the pressed object, which ends the capture for the rest of them.
        Capture* live = Find(id);
        // Deactivation sets the owner to None, which stops the remaining handlers here.
        if (!live || live->owner != Owner::World) return;
        Component* c = ref.Get();
        if (c && Reachable(*c, bit)) Call(_engine, *c, bit, event);
    }
}

void PointerDispatch::OnDeactivating(GameObject& go) {
    for (Capture& capture : _captures) {
        if (capture.owner != Owner::World || capture.object.Get() != &go) continue;
        // Cleared before the cancel handlers run, so a nested deactivation cannot cancel twice.
        // The entry stays until the release, and drags and the up find no owner.
        capture.owner = Owner::None;
        // Objects being destroyed get no more pointer events, this one included.
        if (go.IsPendingDestroy()) continue;
        std::vector<WeakRef<Component>> handlers = capture.handlers;
        for (const auto& ref : handlers) {
            Component* c = ref.Get();
            // The active test can pass only while the object still counts as active, so this
            // relies on the listener being called before that changes.
            if (c && (c->CallbackMask() & kCbPointerCancel) && c->IsActiveAndEnabled() && !c->IsPendingDestroy()) {
                _engine.Guard("OnPointerCancel", c, [c] { c->OnPointerCancel(); });
            }
        }
    }
}

}  // namespace engine
