#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace Tolmar::Timer {

class ActionsAfterTimer;
class BlockTimer;
class TimerAudio;
class TimerButtonAndIndicator;

// The parts of the built timer that the game's timer facade talks to; valid while the timer lives.
struct ParentalTimer {
    BlockTimer& blockTimer;
    ActionsAfterTimer& actions;
    TimerButtonAndIndicator& buttonAndIndicator;
    TimerAudio& audio;
};

// Builds the parental timer as the root "Timer", which the timer engine keeps across scene loads: the sound
// player, the engine with its mode, kid action and analytics objects, the tap burst, and the canvas "Canvas" drawn
// above the windows' canvas. In draw order the canvas holds the rest-time indicator, the block layer "Block", the
// timer window "TimerWindow" with its "SettingPanel" and "RunningPanel", the parents' captcha "ParentControl", and
// on top the timer button "TimerButton", which the block layer never covers.
ParentalTimer BuildParentalTimer(engine::Engine& engine);

}  // namespace Tolmar::Timer
