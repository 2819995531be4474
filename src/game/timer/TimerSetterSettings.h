#pragma once

#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Text.h"

namespace Tolmar::Timer {

// The duration picker of the settings panel: whole minutes, changed by the plus and minus controls within
// [MIN_MINUTE_TIMER, MAX_MINUTE_TIMER] or set directly, shown as hours and minutes beside the clock time at which
// that play time would end. A start takes SelectedTime.
class TimerSetterSettings : public engine::Component {
public:
    // Scene values
    // Run before a plus or minus change; the preset buttons set it to grey themselves.
    std::function<void()> DisableElement;
    engine::WeakRef<engine::Text> _currentTimeText;
    engine::WeakRef<engine::Text> _finishTimeText;
    int HOUR_TIME_CONST = 60;
    int START_TIME_TIMER = 5;
    int MAX_MINUTE_TIMER = 60;
    int MIN_MINUTE_TIMER = 5;

    int SelectedTime() const { return _allTimeMinutes; }

    // Takes START_TIME_TIMER; the texts follow 0.05 s later.
    void Start() override;
    // Each later opening of the panel draws the texts again, so the finish time is that of now.
    void OnEnable() override;

    // A plus or minus control with its signed step: DisableElement, a click, then the new duration; a result out
    // of bounds keeps the duration.
    void AddUpdateTime(int time);
    // Sets the duration directly, without bounds.
    void UpdateTime(int time);
    void SetHour();
    void SetTime();
    void ComputeAndShowFinishTime(int selectedTime);
    void UpdateCurrentTimeText();

private:
    int _allTimeMinutes = 0;
    int _timeHour = 0;
    int _timeMinutes = 0;
    bool _started = false;
};

}  // namespace Tolmar::Timer
