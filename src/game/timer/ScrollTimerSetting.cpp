/*
 * Keeps a scroll list of minutes and a finish-time text in step. Start schedules SetTime, which
 * moves the list to the stored minutes; later selection changes arrive through OnSelect, which
 * converts the item index back to minutes.
 */
#include "game/timer/ScrollTimerSetting.h"

#include "game/SystemCore/Scripts/Core/Utils/DoAfterSeconds.h"
#include "game/SystemCore/Scripts/Core/Utils/VibratorWrapper.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerTexts.h"

namespace Tolmar::Timer {

namespace {
constexpr float kFirstDrawDelay = 0.05f;
// The minutes of the list's first item.
constexpr int kFirstItemMinutes = 5;
constexpr int kSelectVibrationMs = 24;
}  // namespace

void ScrollTimerSetting::Start() {
    StartRoutine(Core::DoAfterSeconds(
        this, [this] { SetTime(); }, kFirstDrawDelay));
}

void ScrollTimerSetting::SetTime() {
    // Stored before scrolling, so that an OnSelect raised for this same item finds equal minutes
    // and returns without sound or vibration.
    _selectedTime = _time;
    // Item 0 is 5 minutes, so the initial 20 minutes scroll to item 15.
    if (engine::SnapScrollList* list = _magneticScrollRect.Get()) list->ScrollTo(_time - kFirstItemMinutes, false);
    ComputeAndShowFinishTime(_time);
}

void ScrollTimerSetting::OnSelect() {
    engine::SnapScrollList* list = _magneticScrollRect.Get();
    if (!list) return;
    int minutes = list->CurrentIndex() + kFirstItemMinutes;
    if (minutes == _selectedTime) return;
    if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlaySound(TimerClipName::swipe);
    _selectedTime = minutes;
    ComputeAndShowFinishTime(minutes);
    Core::VibratorWrapper::Vibrate(kSelectVibrationMs);
}

void ScrollTimerSetting::ComputeAndShowFinishTime(int selectedTime) {
    if (engine::Text* text = _finishTimeText.Get()) text->SetText(FinishTimeText(selectedTime));
}

}  // namespace Tolmar::Timer
