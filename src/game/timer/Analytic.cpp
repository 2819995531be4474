/*
 * Collects the timer's state from the mode, block timer and action components, packs it into event
 * parameters and passes them to the facade's event. OnStartTimer has to run before the start is
 * logged, or the event carries the previous timer's number, or 0 if none has started in this run.
 * Without a facade, events are dropped and nothing is kept for later.
 */
#include "game/timer/Analytic.h"

#include <cstdint>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/Services/AnalyticsEvent.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/TimerModes.h"

namespace Tolmar::Timer {

namespace {

// Anything but tempBlock counts as "blocking", a missing TimerModes included.
std::string TimerType(const TimerModes* modes) {
    return modes && modes->TimerMode() == TimerMode::tempBlock ? "reminder" : "blocking";
}

// Without an ActionsAfterTimer instance the message is "none".
std::string KidAction() {
    ActionsAfterTimer* actions = ActionsAfterTimer::Instance().Get();
    return engine::EnumName(actions ? actions->SelectedActionName() : ActionName::none);
}

}  // namespace

void Analytic::Awake() {
    ClaimInstance(*this);
}

// The stored number is read only while the field is 0. With 7 stored, the first start gives 8 and
// the next gives 9 from the field alone; with nothing stored, counting starts at 1.
void Analytic::OnStartTimer() {
    int count = _startTimerCount;
    if (count == 0) count = engine::PlayerPrefs::GetInt(TIMER_ID, 0);
    _startTimerCount = count + 1;
    engine::PlayerPrefs::SetInt(TIMER_ID, count + 1);
    engine::PlayerPrefs::Save();
}

// The meaning of the result depends on the action, and a missing timer gives 0. An action not
// listed here also gives 0, and its event is still sent.
float Analytic::OptionsValue(ActionType actionType, float extendTime) const {
    BlockTimer* timer = BlockTimer::Instance().Get();
    switch (actionType) {
        case ActionType::timer_started:
            return timer ? timer->SelectedTime() : 0;
        case ActionType::timer_stopped:
            return timer ? timer->RestTime() : 0;
        case ActionType::timer_extended:
            return extendTime;
        case ActionType::timer_finished:
            return 0;
        default:
            engine::Log::Info("ActionType not selected");
            return 0;
    }
}

void Analytic::Log_parents_timer(ActionType actionType, float extendTime) {
    _actionType = actionType;
    std::string type = TimerType(_timerModes.Get());
    float options = OptionsValue(actionType, extendTime);
    std::string message = KidAction();
    // The cast drops the fraction: an extension of 7.5 is sent as 7, while the log below prints
    // the uncut value.
    engine::AnalyticsParams parameters = {
        {"timer_type", type},
        {"timer_id", static_cast<int64_t>(_startTimerCount)},
        {"action_type", engine::EnumName(actionType)},
        {"timer_options", static_cast<int64_t>(options)},
        {"timer_message", message},
    };
    game::TimerFacade* facade = game::TimerFacade::Instance().Get();
    if (!facade) return;
    // The switch governs the log lines only; the event goes out either way.
    if (facade->EnabledTimerAnalyticLogs()) {
        engine::Log::Info("________parents_timer");
        engine::Log::Info("timer_type " + type);
        engine::Log::Info(engine::Format("timer_id {0}", _startTimerCount));
        engine::Log::Info(engine::Format("action_type {0}", engine::EnumName(actionType)));
        engine::Log::Info(engine::Format("timer_options {0}", options));
        engine::Log::Info(engine::Format("timer_message {0}_______", message));
    }
    facade->OnParentTimerAnalyticEvent.Invoke("parents_timer", parameters);
}

// The source is the scene active at the moment of the call, so call this before leaving the scene
// that showed the captcha. The result travels as the text "True" or "False", not as a boolean.
void Analytic::Log_captcha(bool captcha_ok) {
    std::string source = GetEngine().ActiveSceneName();
    std::string ok = captcha_ok ? "True" : "False";
    engine::AnalyticsParams parameters = {{"captcha_source", source}, {"captcha_ok", ok}};
    game::TimerFacade* facade = game::TimerFacade::Instance().Get();
    if (!facade) return;
    if (facade->EnabledTimerAnalyticLogs()) {
        engine::Log::Info("________timer_captcha");
        engine::Log::Info("captcha_source " + source);
        engine::Log::Info("captcha_ok " + ok + "_________");
    }
    facade->OnParentTimerAnalyticEvent.Invoke("captcha", parameters);
}

}  // namespace Tolmar::Timer
