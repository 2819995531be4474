#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/Vec.h"
#include "engine/Input/Key.h"
#include "engine/Input/PointerDispatch.h"
#include "engine/Input/Touch.h"

namespace engine {

// One pointer this frame, as the dispatch sees it.
struct PointerState {
    int Id = 0;
    Vec2 Position;         // now
    Vec2 PressPosition;    // where it went down
    Vec2 LastFrame;        // where it was at the end of the previous frame
    bool Began = false;    // pressed this frame
    bool Ended = false;    // released this frame; gone at the next poll
    bool Ignored = false;  // a finger the multi-touch switch keeps out for its whole life
};

// The engine's input: a queue that the front end (or a test script) feeds, and the state of the current frame.
//
// Feeding (window front end, scripted input): call the Push functions at any time, in the order things happened.
// Pointer ids are the front end's: the mouse's left button is one pointer, each finger another. Positions are screen
// pixels with the origin at the bottom left, y up (flip SDL's). Nothing changes until the next frame starts: the
// engine then runs Poll, which turns the queued events into this frame's state, and the input phase dispatches the
// pointers. A pointer pressed again after its release within one frame waits, with every event queued after it,
// for the next frame, so each press gets its own down and up.
//
// Multi-touch off: only the first pointer pressed while no other is held exists; the others are ignored until
// they are released.
class InputSystem : public EngineModule {
public:
    explicit InputSystem(Engine& engine);

    void PushPointerDown(int id, Vec2 screen);
    void PushPointerMove(int id, Vec2 screen);
    void PushPointerUp(int id, Vec2 screen);
    void PushKeyDown(Key key);
    void PushKeyUp(Key key);
    // Called by the engine at the start of every frame that runs (not while paused).
    void Poll();

    // This frame's pointers in press order, ignored fingers included (the dispatch skips them).
    const std::vector<PointerState>& Pointers() const { return _pointers; }
    // The pointers that exist, as touches; valid until the next poll.
    const std::vector<Touch>& Touches() const { return _touches; }
    const PointerState* FindPointer(int id) const;
    // The first pointer pressed that still exists this frame, or null.
    const PointerState* Primary() const;
    bool KeyHeld(Key key) const { return _keysHeld.count(key) > 0; }
    // A key or an existing pointer is held (a finger held still counts).
    bool AnyHeld() const;
    // "Horizontal", "Vertical" (arrows or WASD: -1, 0 or 1), "Mouse X", "Mouse Y" (the primary pointer's screen
    // delta this frame x 0.1). Other names read 0 and log one warning each.
    float AxisRaw(std::string_view name);

    bool MultiTouch() const { return _multiTouch; }
    void SetMultiTouch(bool enabled) { _multiTouch = enabled; }

    PointerDispatch& Dispatch() { return _dispatch; }

private:
    enum class EventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    struct QueuedEvent {
        EventKind kind;
        int id = 0;
        Vec2 position;
        Key key = Key::Escape;
    };

    bool Apply(const QueuedEvent& e);
    bool ApplyPointer(const QueuedEvent& e);
    PointerState* Find(int id);
    void RebuildTouches();

    std::vector<QueuedEvent> _queue;
    std::vector<PointerState> _pointers;
    std::vector<Touch> _touches;
    std::set<Key> _keysHeld;
    std::set<Key> _keysPressedThisFrame;
    std::set<Key> _keysReleasedThisFrame;  // pressed and released within one frame: held until the next poll
    std::set<std::string, std::less<>> _warnedAxes;
    bool _multiTouch = true;
    PointerDispatch _dispatch;
};

}  // namespace engine
