/*
 * Keeps the current mode and mirrors it into the mode toggle and the extend control. The toggle
 * and number overloads turn their value into a mode and pass it to the two-argument SetMode, which
 * Load also uses, without sound. Save writes the mode by its enum name, the same text that Load
 * turns back into a mode.
 */
#include "game/timer/TimerModes.h"

#include "engine/Core/Log.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Utils/BaseExtensions.h"
#include "game/SystemCore/Scripts/Core/Utils/VibratorWrapper.h"
#include "game/timer/TimerAudio.h"

namespace Tolmar::Timer {

namespace {
constexpr int kModeVibrationMs = 40;
}

void TimerModes::SetMode(Timer::TimerMode mode, bool playSound) {
    _timerMode = mode;
    if (playSound && _loaded) {
        if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlaySound(TimerClipName::changeMode);
        Core::VibratorWrapper::Vibrate(kModeVibrationMs);
    }
    // none becomes the current mode but leaves both controls as they were, since neither toggle
    // position stands for it.
    if (mode == Timer::TimerMode::none) return;
    bool reminder = mode == Timer::TimerMode::tempBlock;
    if (engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(!reminder);
    if (engine::GameObject* extend = _extendTimeButton.Get()) extend->SetActive(reminder);
}

void TimerModes::SetMode(const engine::Toggle& value) {
    SetMode(value.IsOn() ? Timer::TimerMode::totalBlock : Timer::TimerMode::tempBlock, true);
}

void TimerModes::SetMode(float modeNumber) {
    // The comparison is exact, so a value such as 0.5 between the two positions changes nothing.
    if (modeNumber == 0) {
        SetMode(Timer::TimerMode::totalBlock, true);
    } else if (modeNumber == 1) {
        SetMode(Timer::TimerMode::tempBlock, true);
    }
}

void TimerModes::Load() {
    std::string text = engine::PlayerPrefs::GetString(TIMER_MODE, engine::EnumName(Timer::TimerMode::totalBlock));
    Timer::TimerMode mode = Core::BaseExtensions::ToEnum(text, Timer::TimerMode::none);
    // A missing preference reads as totalBlock and counts as loaded. A refused text leaves _loaded
    // as it was, so after a failed first load mode changes stay silent.
    if (mode == Timer::TimerMode::none) {
        engine::Log::Info("Incorrect timer mode. Timer mode is not loaded!");
        return;
    }
    _timerMode = mode;
    SetMode(mode, false);
    _loaded = true;
}

void TimerModes::Save() {
    engine::PlayerPrefs::SetString(TIMER_MODE, engine::EnumName(_timerMode));
}

}  // namespace Tolmar::Timer
