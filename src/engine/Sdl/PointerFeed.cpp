/*
 * Turns pointer positions into UI events: a press goes out at once, moves only record the newest
 * position, and the per-frame delivery makes one drag of them.
 */
#include "engine/Sdl/PointerFeed.h"

#include "engine/Core/Engine.h"
#include "engine/Input/UiInput.h"
#include "engine/Ui/UiSystem.h"

namespace engine::sdl {

void PointerFeed::Down(int id, Vec2 screen) {
    PointerEvent e{id, screen, screen, {}, false, PointerButton::Left};
    UiInputSink* sink = _engine.Get<UiInput>().sink;
    bool ui = sink && sink->PointerDown(e);
    // Kept even when the UI declines the press; the flag then withholds its drags and release.
    _held[id] = Held{e, screen, ui};
}

void PointerFeed::Move(int id, Vec2 screen) {
    if (auto it = _held.find(id); it != _held.end()) it->second.now = screen;
}

void PointerFeed::DeliverHeld() {
    UiInputSink* sink = _engine.Get<UiInput>().sink;
    for (auto& [id, held] : _held) {
        PointerEvent e = held.last;
        // Measured from the last delivered position: from (10, 10) to (13, 14) gives (3, 4),
        // however many moves came between.
        e.Delta = held.now - e.Position;
        e.Moved = e.Delta.SqrLength() > 0;
        e.Position = held.now;
        held.last = e;
        if (held.ui && sink) sink->PointerDrag(e);
    }
}

void PointerFeed::Up(int id, Vec2 screen) {
    auto it = _held.find(id);
    if (it == _held.end()) return;
    Held held = it->second;
    _held.erase(it);
    PointerEvent e = held.last;
    // Includes movement since the last drag that was not yet delivered.
    e.Delta = screen - e.Position;
    e.Moved = e.Delta.SqrLength() > 0;
    e.Position = screen;
    UiInputSink* sink = _engine.Get<UiInput>().sink;
    if (held.ui && sink) sink->PointerUp(e);
    if (auto* ui = _engine.Find<UiSystem>()) ui->DeliverClicks();
}

}  // namespace engine::sdl
