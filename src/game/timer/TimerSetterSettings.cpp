/*
 * Holds the duration as one total in minutes, from which SetHour derives the hour and minute parts
 * of the text. AddUpdateTime and UpdateTime change the total and then call SetHour, while SetTime
 * redraws from the parts as they stand.
 */
#include "game/timer/TimerSetterSettings.h"

#include "game/SystemCore/Scripts/Core/Utils/DoAfterSeconds.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerTexts.h"

namespace Tolmar::Timer {

namespace {
constexpr float kFirstDrawDelay = 0.05f;
}

void TimerSetterSettings::Start() {
    // The first draw goes through SetTime, which does not split the total, so the minute part is
    // filled here.
    _allTimeMinutes = _timeMinutes = START_TIME_TIMER;
    _started = true;
    StartRoutine(Core::DoAfterSeconds(
        this, [this] { SetTime(); }, kFirstDrawDelay));
}

void TimerSetterSettings::OnEnable() {
    // Before Start the total is still 0, so there is nothing to draw yet.
    if (_started) SetTime();
}

void TimerSetterSettings::AddUpdateTime(int time) {
    if (DisableElement) {
        // The copy keeps the callable alive while it runs, even if it replaces or clears
        // DisableElement.
        auto disable = DisableElement;
        disable();
    }
    if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlaySound(TimerClipName::click);
    int minutes = _allTimeMinutes + time;
    // With the default bounds 60 + 5 = 65 is refused and 60 stays; SetHour still runs and brings
    // the finish time up to date.
    if (minutes >= MIN_MINUTE_TIMER && minutes <= MAX_MINUTE_TIMER) _allTimeMinutes = minutes;
    SetHour();
}

void TimerSetterSettings::UpdateTime(int time) {
    _allTimeMinutes = time;
    SetHour();
}

void TimerSetterSettings::SetHour() {
    // With 60 minutes to the hour, 75 splits into 1 and 15. A constant of 0 or less gives no hours
    // instead of a division by zero.
    _timeHour = HOUR_TIME_CONST > 0 ? _allTimeMinutes / HOUR_TIME_CONST : 0;
    _timeMinutes = _allTimeMinutes - _timeHour * HOUR_TIME_CONST;
    ComputeAndShowFinishTime(_allTimeMinutes);
    UpdateCurrentTimeText();
}

void TimerSetterSettings::SetTime() {
    ComputeAndShowFinishTime(_allTimeMinutes);
    UpdateCurrentTimeText();
}

void TimerSetterSettings::ComputeAndShowFinishTime(int selectedTime) {
    if (engine::Text* text = _finishTimeText.Get()) text->SetText(FinishTimeText(selectedTime));
}

void TimerSetterSettings::UpdateCurrentTimeText() {
    if (engine::Text* text = _currentTimeText.Get()) text->SetText(HoursMinutesText(_timeHour, _timeMinutes));
}

}  // namespace Tolmar::Timer
