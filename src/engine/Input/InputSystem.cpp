/*
 * Queues pointer and key events as they arrive and applies them at the start of a frame. Poll
 * first retires what the previous frame left over, then applies events in order until one has to
 * wait, and last rebuilds the touch list from the pointers. Releases are kept visible long enough
 * that a press and release within one poll are not lost to code reading the frame's state.
 */
#include "engine/Input/InputSystem.h"

#include <algorithm>

#include "engine/Core/Log.h"

namespace engine {

namespace {
constexpr float kMouseAxisScale = 0.1f;
}

InputSystem::InputSystem(Engine& engine) : _dispatch(engine) {
    engine.AddPhaseHook(Phase::Poll, 0, [this] { Poll(); });
    engine.AddPhaseHook(Phase::Input, 0, [this] { _dispatch.Run(*this); });
}

void InputSystem::PushPointerDown(int id, Vec2 screen) {
    _queue.push_back({EventKind::PointerDown, id, screen});
}
void InputSystem::PushPointerMove(int id, Vec2 screen) {
    _queue.push_back({EventKind::PointerMove, id, screen});
}
void InputSystem::PushPointerUp(int id, Vec2 screen) {
    _queue.push_back({EventKind::PointerUp, id, screen});
}
void InputSystem::PushKeyDown(Key key) {
    _queue.push_back({EventKind::KeyDown, 0, {}, key});
}
void InputSystem::PushKeyUp(Key key) {
    _queue.push_back({EventKind::KeyUp, 0, {}, key});
}

void InputSystem::Poll() {
    // Released pointers stay through their last frame so the dispatch can see the release. They go
    // before new events are applied, which frees their id for the next press.
    std::erase_if(_pointers, [](const PointerState& p) { return p.Ended; });
    for (PointerState& p : _pointers) {
        p.Began = false;
        // Taken before the queue is applied, so the frame's delta sums all its moves: from x 10 to
        // 14 to 20 gives 10.
        p.LastFrame = p.Position;
    }
    for (Key k : _keysReleasedThisFrame) _keysHeld.erase(k);
    _keysReleasedThisFrame.clear();
    _keysPressedThisFrame.clear();

    size_t applied = 0;
    while (applied < _queue.size() && Apply(_queue[applied])) ++applied;
    // With nothing held, down, up, down, up of one pointer applies two events and leaves two. The
    // cleanup above removes what made the third wait, so the front event is accepted at the next
    // poll and the queue cannot stall.
    _queue.erase(_queue.begin(), _queue.begin() + static_cast<long>(applied));
    RebuildTouches();
}

// False when the event has to wait for the next frame.
bool InputSystem::Apply(const QueuedEvent& e) {
    switch (e.kind) {
        case EventKind::KeyDown:
            // The pending release would erase this new press at the next poll, so the press waits
            // until that has happened.
            if (_keysReleasedThisFrame.count(e.key)) return false;
            _keysHeld.insert(e.key);
            _keysPressedThisFrame.insert(e.key);
            return true;
        case EventKind::KeyUp:
            // A key tapped within one frame still reads as held for that frame; a key held from
            // earlier is let go at once.
            if (_keysPressedThisFrame.count(e.key)) {
                _keysReleasedThisFrame.insert(e.key);
            } else {
                _keysHeld.erase(e.key);
            }
            return true;
        default:
            return ApplyPointer(e);
    }
}

bool InputSystem::ApplyPointer(const QueuedEvent& e) {
    PointerState* p = Find(e.id);
    if (e.kind == EventKind::PointerDown) {
        if (p) return !p->Ended;  // a second down while held is dropped; a new press after a release waits
        // Pointers released this frame do not count, so a finger may take over in the frame
        // another lifts.
        bool othersHeld = std::any_of(_pointers.begin(), _pointers.end(),
                                      [](const PointerState& o) { return !o.Ignored && !o.Ended; });
        PointerState fresh;
        fresh.Id = e.id;
        fresh.Position = fresh.PressPosition = fresh.LastFrame = e.position;
        fresh.Began = true;
        // Decided once at the press: changing the switch later does not affect fingers already
        // down.
        fresh.Ignored = !_multiTouch && othersHeld;
        _pointers.push_back(fresh);
        return true;
    }
    if (!p || p->Ended) return true;  // moves and ups of unknown or released pointers mean nothing
    p->Position = e.position;
    if (e.kind == EventKind::PointerUp) p->Ended = true;
    return true;
}

PointerState* InputSystem::Find(int id) {
    for (PointerState& p : _pointers) {
        if (p.Id == id) return &p;
    }
    return nullptr;
}

const PointerState* InputSystem::FindPointer(int id) const {
    for (const PointerState& p : _pointers) {
        if (p.Id == id && !p.Ignored) return &p;
    }
    return nullptr;
}

const PointerState* InputSystem::Primary() const {
    for (const PointerState& p : _pointers) {
        if (!p.Ignored) return &p;
    }
    return nullptr;
}

void InputSystem::RebuildTouches() {
    _touches.clear();
    for (const PointerState& p : _pointers) {
        if (p.Ignored) continue;
        Touch t;
        t.Id = p.Id;
        t.Position = p.Position;
        t.Delta = p.Began ? Vec2{} : p.Position - p.LastFrame;
        // Ended wins over Began, so a touch that does both in one frame reports Ended.
        if (p.Ended) {
            t.Phase = TouchPhase::Ended;
        } else if (p.Began) {
            t.Phase = TouchPhase::Began;
        } else {
            t.Phase = t.Delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        _touches.push_back(t);
    }
}

bool InputSystem::AnyHeld() const {
    // Primary also returns a pointer released this frame, so this stays true until the next poll.
    return !_keysHeld.empty() || Primary() != nullptr;
}

float InputSystem::AxisRaw(std::string_view name) {
    // Opposite keys cancel: Left with D gives 0, while Right with D still gives 1.
    auto pair = [this](Key plus, Key plusAlt, Key minus, Key minusAlt) {
        float v = 0;
        if (KeyHeld(plus) || KeyHeld(plusAlt)) v += 1;
        if (KeyHeld(minus) || KeyHeld(minusAlt)) v -= 1;
        return v;
    };
    if (name == "Horizontal") return pair(Key::Right, Key::D, Key::Left, Key::A);
    if (name == "Vertical") return pair(Key::Up, Key::W, Key::Down, Key::S);
    if (name == "Mouse X" || name == "Mouse Y") {
        const PointerState* p = Primary();
        if (!p || p->Began) return 0;
        Vec2 d = p->Position - p->LastFrame;
        return (name == "Mouse X" ? d.x : d.y) * kMouseAxisScale;
    }
    // The insert succeeds only the first time a name is seen, which limits the warning to one for
    // each name.
    if (_warnedAxes.insert(std::string(name)).second) Log::Warning("Unknown input axis \"" + std::string(name) + "\"");
    return 0;
}

}  // namespace engine
