#pragma once

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class AbstarctSystemProvider;
class AudioSystemProvider;
class TimerFacade;
class WindowsSystem;

// The window system's object "Windows" under `parent`, with its screen actions and a canvas holding, in draw
// order, the main menu (the start button in its scroller), the shield, the game screen's controls (settings and
// back buttons, the settings panel), the rate-us window, the parental gate and the three garage-door curtains.
// Every panel is in the system's list; the opening curtain is listed last, so it starts once every other panel
// is registered. Left to the scene: the back button's module system and the settings panel's sound and music
// switches, and the timer facade's gate (the Connect functions below). The reference is valid while the object lives.
WindowsSystem& BuildWindows(engine::Engine& engine, engine::Transform* parent);

// Scene wiring of a built window system, before it initialises: the back button ends the visits of
// `moduleSystem`; throws std::logic_error at once when that system runs no visits (implements no IVisitReturn).
void ConnectBackButton(WindowsSystem& windows, AbstarctSystemProvider& moduleSystem);
// The settings panel's sound and music buttons switch `audio`'s sound and music, and their "off" overlays are
// the ones the audio system shows while muted.
void ConnectAudioSwitches(WindowsSystem& windows, AudioSystemProvider& audio);
// The timer facade asks for a parent through the window system's parental gate, and the settings panel's timer
// button opens the timer window through the facade.
void ConnectTimerFacade(WindowsSystem& windows, TimerFacade& facade);

}  // namespace game
