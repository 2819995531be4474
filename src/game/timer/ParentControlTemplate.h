#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Tolmar::Timer {

class ActionsAfterTimer;
class ParentControl2;
class TimerButtonAndIndicator;

// Builds the parents' captcha "ParentControl" on the timer's canvas: a dimming "Darker" that takes every press
// while the captcha is open, and the closed panel "Window" with the task text, the two answer slots, the keypad
// "Keys" of digit keys "Key0" to "Key9" and the close control. Built above the block layer and the timer window.
ParentControl2& BuildParentControl(engine::Engine& engine, engine::GameObject& canvas,
                                   TimerButtonAndIndicator& buttonAndIndicator, ActionsAfterTimer& actions);

}  // namespace Tolmar::Timer
