#pragma once

#include <map>

#include "engine/Core/Vec.h"
#include "engine/Input/PointerEvent.h"

namespace engine {
class Engine;
}

namespace engine::sdl {

// Where the window sends its fingers (the mouse's left button is pointer 0, each touch a pointer of its own).
// Positions are screen pixels, origin at the bottom left, y up. Until the engine's input queue takes them, the
// presses go to the UI directly: down, a drag every frame while held, and up.
class PointerFeed {
public:
    explicit PointerFeed(Engine& engine) : _engine(engine) {}

    void Down(int id, Vec2 screen);
    void Move(int id, Vec2 screen);
    void Up(int id, Vec2 screen);
    // Once per frame, in the input phase: the drags of held pointers.
    void DeliverHeld();

private:
    struct Held {
        PointerEvent last;
        Vec2 now;
        bool ui = false;
    };
    Engine& _engine;
    std::map<int, Held> _held;
};

}  // namespace engine::sdl
