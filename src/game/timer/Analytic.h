#pragma once

#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Singleton.h"
#include "engine/Core/WeakRef.h"

namespace Tolmar::Timer {

class TimerModes;

// Builds the timer's analytics events "parents_timer" and "captcha" and hands them to the timer facade, which
// only broadcasts them again: they never reach the analytics service.
class Analytic : public engine::Component, public engine::Singleton<Analytic> {
public:
    enum class ActionType : int {
        none = 0,
        timer_started = 1,
        timer_stopped = 2,
        timer_finished = 3,
        timer_extended = 4,
    };

    static constexpr std::string_view TIMER_ID = "timerId";

    // Scene values
    engine::WeakRef<TimerModes> _timerModes;

    // The first instance claims the single instance; a later copy destroys its own object.
    void Awake() override;

    // Counts a new timer: the stored "timerId" goes on from the last one and is flushed.
    void OnStartTimer();
    // Only an extension reports `extendTime`; the start reports the started minutes, the stop the rest time.
    void Log_parents_timer(ActionType actionType, float extendTime);
    void Log_captcha(bool captcha_ok);

private:
    float OptionsValue(ActionType actionType, float extendTime) const;

    // The number of the current timer in this run; 0 until a start.
    int _startTimerCount = 0;
    ActionType _actionType = ActionType::none;
};
ENGINE_ENUM_NAMES(Analytic::ActionType, none, timer_started, timer_stopped, timer_finished, timer_extended)

}  // namespace Tolmar::Timer
