#pragma once

#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Toggle.h"
#include "game/SystemCore/Scripts/Core/Utils/SliderNext.h"
#include "game/timer/TimerMode.h"

namespace Tolmar::Timer {

// The timer's mode, blocking or reminder, with the mode toggle of the settings panel (on = blocking) and the
// extend control, which only the reminder mode offers. The mode is stored only with the timer's Save.
class TimerModes : public engine::Component {
public:
    static constexpr std::string_view TIMER_MODE = "TimerMode";

    // Scene values
    // Not read by the timer.
    engine::WeakRef<Tolmar::Core::UI::SliderNext> _slider;
    engine::WeakRef<engine::GameObject> _extendTimeButton;
    engine::WeakRef<engine::Toggle> _toggle;

    Timer::TimerMode TimerMode() const { return _timerMode; }
    // The toggle is set without notifying, so this is not entered a second time through the toggle's listener.
    // The mode-change sound and vibration only come once a stored mode has been read.
    void SetMode(Timer::TimerMode mode, bool playSound);
    // From the toggle: on gives blocking, off reminder, with sound.
    void SetMode(const engine::Toggle& value);
    // From a two-position control: 0 gives blocking, 1 reminder, with sound; any other value does nothing.
    void SetMode(float modeNumber);
    // Reads "TimerMode"; an unreadable text keeps the current mode and logs why.
    void Load();
    // Writes "TimerMode" without a flush of its own.
    void Save();

private:
    bool _loaded = false;
    Timer::TimerMode _timerMode = Timer::TimerMode::totalBlock;
};

}  // namespace Tolmar::Timer
