#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/timer/ActionName.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "game/timer/TimerMode.h"
#include "game/timer/TimerModes.h"
#include "game/timer/TimerSetterSettings.h"
#include "support/HeadlessEngine.h"

namespace timer_test {

inline const std::string kCanvas = "Timer/Canvas/";
inline const std::string kSettingBox = kCanvas + "TimerWindow/SettingPanel/Box/";

// The parental timer as the game scene builds it, with its facade, a camera and a 1920 x 1080 screen; the fake
// clock follows the frames. Restarting stands for a kill: no pause or quit reaches the timer, and only what was
// flushed at the end of a frame survives.
class TimerScene : public testing_support::HeadlessEngine {
protected:
    TimerScene();

    // Loads the scene; the timer has loaded its stored state and ticked once when this returns.
    void Load();
    // A kill and a new start of the game over the same preferences and clock; `whileDown` runs in between.
    void Kill(const std::function<void()>& whileDown = {});
    // A fresh install: no stored preferences, the wall clock at the start of a minute.
    void Reinstall();

    // The parent's way: the window, the picker's minutes, the mode and the kid action, then start.
    void StartTimer(int minutes, Tolmar::Timer::TimerMode mode = Tolmar::Timer::TimerMode::totalBlock,
                    Tolmar::Timer::ActionName action = Tolmar::Timer::ActionName::toSleep);
    // Play goes on for `seconds` in frames of a quarter second, so long plays stay quick.
    void PlayFor(double seconds);
    // A pause of `seconds` on the device's clocks; `wallShift` moves the wall clock on top.
    void PauseFor(double seconds, double wallShift = 0);
    bool Tap(const std::string& path) { return _driver->TapObject(path); }
    bool Shown(const std::string& path) const;
    std::string TextOf(const std::string& path) const;
    // Every timer event broadcast again as "analyticEvent" since the last Load, as its values in order:
    // "blocking 1 timer_started 5 toSleep" for "parents_timer", "captcha Game True" for "captcha".
    std::vector<std::string> events;

    game::TimerFacade& Facade() { return *game::TimerFacade::Instance().Get(); }
    Tolmar::Timer::BlockTimer& Timer() { return *Tolmar::Timer::BlockTimer::Instance().Get(); }
    Tolmar::Timer::ActionsAfterTimer& Actions() { return *Tolmar::Timer::ActionsAfterTimer::Instance().Get(); }
    Tolmar::Timer::TimerAudio& Audio() { return *Tolmar::Timer::TimerAudio::Instance().Get(); }
    Tolmar::Timer::TimerModes& Modes() { return *Timer()._timerModes.Get(); }
    Tolmar::Timer::TimerSetterSettings& Picker() { return *Timer()._timerSetterSettings.Get(); }
    Tolmar::Timer::TimerButtonAndIndicator& Button() { return *Timer()._buttonAndIndicator.Get(); }

private:
    std::unique_ptr<engine::GameDriver> _driver;
    engine::Subscription _analyticEvents;
};

}  // namespace timer_test
