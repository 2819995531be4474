#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Tolmar::Timer {

class ActionsAfterTimer;
class BlockTimer;
class TimerModes;

// The timer window "TimerWindow" under `canvas`: the settings panel (duration picker with its finish time, the
// mode toggle, the kid-action picker with the chosen picture, start) and the running panel (rest time, stop), each
// with a close control; both hidden. Their controls are bound to `timer`, `actions` and `modes`, and their parts
// set as those components' scene values.
engine::GameObject& BuildTimerWindow(engine::Engine& engine, engine::GameObject& canvas, BlockTimer& timer,
                                     ActionsAfterTimer& actions, TimerModes& modes);

}  // namespace Tolmar::Timer
