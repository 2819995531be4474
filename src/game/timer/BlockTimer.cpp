/*
 * Keeps a budget of play minutes and counts it down once a second. Two flags steer it:
 * _timeCanUpdate lets the tick count, while _timerEnabled is the stored on/off state that
 * BlockGame also requires. The tick only approximates elapsed time, so a start or extension stamps
 * its moment through TimerClock, and loading or resuming rebuilds the rest from that stamp. At
 * zero the tick stops itself and tries to block; if the game does not allow it yet, the facade's
 * play event tries again. Start must load the stored state before it schedules the repeating
 * calls.
 */
#include "game/timer/BlockTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Engine.h"
#include "engine/Routine/Invoker.h"
#include "engine/Services/Broadcaster.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Utils/BaseExtensions.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "game/timer/TimerClock.h"
#include "game/timer/TimerEventName.h"
#include "game/timer/TimerModes.h"
#include "game/timer/TimerSetterSettings.h"
#include "game/timer/TimerTexts.h"

namespace Tolmar::Timer {

namespace {

// One second in minutes, as the countdown has always counted it.
constexpr float kOneSecondInMinutes = 0.016666668f;
// Seconds. After a kill the last record can be up to about a minute old, so the break then
// measures that much longer than it was.
constexpr float kPauseRecordPeriod = 60;
constexpr double kSecondsPerMinute = 60;
// PeriodSeconds uses this for an extended period, whatever minutes the extension was given.
constexpr double kExtensionSeconds = 300;
constexpr double kLongBreakMinutes = 30;
// Every caller of the analytics passes this; only the extension reports it.
constexpr float kReportedExtension = 5;

}  // namespace

void BlockTimer::Awake() {
    if (ClaimInstance(*this)) GetEngine().DontDestroyOnLoad(GetGameObject());
}

void BlockTimer::OnEnable() {
    // The callback holds a plain this, so the subscription is kept in a member and OnDisable ends
    // it.
    _rightAnswer = engine::Broadcaster::AddListener(engine::EnumName(TimerEventName::timerWindowOnOff),
                                                    [this] { OnRightAnswer(); });
}

void BlockTimer::OnDisable() {
    _rightAnswer.Unsubscribe();
}

void BlockTimer::Start() {
    // The scene active at the first start counts as the menu; OnRightAnswer compares later scenes
    // with it.
    _menuSceneName = GetEngine().ActiveSceneName();
    if (game::TimerFacade* facade = game::TimerFacade::Instance().Get()) {
        facade->OnPlayInTheGame.Add(this, &BlockTimer::BlockGame);
    }
    _started = true;
    // Loading comes before the repeating calls: the pause record is rewritten from the first of
    // them on, and a fresh record would hide a long break from LoadPauseGameTime.
    Load();
    engine::Invoker& invokes = GetEngine().Invokes();
    invokes.InvokeRepeating(*this, 0, _STEP_TIME_SEC, [this] { UpdateTime(); });
    invokes.InvokeRepeating(*this, 0, kPauseRecordPeriod, [this] { SaveOnPauseGameTime(); });
}

void BlockTimer::OnApplicationPause(bool paused) {
    if (paused) {
        // A resume that arrives before Start is skipped, because Load does the same work with the
        // stored settings in place.
        SaveOnPauseGameTime();
    } else if (_started) {
        LoadRestTime();
        LoadPauseGameTime();
    }
}

void BlockTimer::OnApplicationQuit() {
    SaveOnPauseGameTime();
}

// Without a stored flag the timer stays off. The order matters: the rest time needs the selected
// duration, the long-break test needs the loaded mode, and PeriodSeconds at the end needs the
// period type that LoadRestTime reads.
void BlockTimer::Load() {
    if (engine::PlayerPrefs::GetInt(TIMER_ENABLED, 0) == 1) {
        _timeCanUpdate = true;
        _timerEnabled = true;
    }
    LoadSelectedTime();
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->Load();
    if (TimerModes* modes = _timerModes.Get()) modes->Load();
    LoadRestTime();
    LoadPauseGameTime();
    TimerClock::AdoptBoot(PeriodSeconds());
}

// A stored duration that is no positive number is unreadable: the defaults stay.
void BlockTimer::LoadSelectedTime() {
    float stored = engine::PlayerPrefs::GetFloat(SELECTED_TIME, NAN);
    if (!std::isfinite(stored) || stored <= 0) return;
    _selectedTime = stored;
    _currentSelectedTime = stored;
}

// The rest is what the period leaves after the time since the stored start, never more than the period itself:
// a device clock set back must not hand out extra play.
void BlockTimer::LoadRestTime() {
    std::optional<double> since = TimerClock::SecondsSinceStart();
    // With no usable start, the rest time and period type stay as they are.
    if (!since) return;
    // The type is read before PeriodSeconds, which depends on it.
    _restTimeType = Core::BaseExtensions::ToEnum(
        engine::PlayerPrefs::GetString(REST_TIME_TYPE, engine::EnumName(RestTimeType::Selected)),
        RestTimeType::Selected);
    double period = PeriodSeconds();
    // With 20 minutes selected the period is 1200 s: 300 s after the start 900 s are left, so 15
    // minutes. A time since the start of -100 s would give 1300 s and is cut to 1200 s.
    double rest = std::clamp(period - *since, 0.0, period);
    if (rest <= 0) {
        // The end is not handled here: if the countdown is running, the next tick goes below zero,
        // stops it and blocks.
        _restTime = 0;
        return;
    }
    _restTime = static_cast<float>(rest / kSecondsPerMinute);
    // Refreshes the indicator and text at once, at the cost of one more second; does nothing while
    // the countdown is stopped.
    UpdateTime();
    if (_timerEnabled) {
        if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->EnableTimerIndicator();
    }
}

// The long-break reset of the blocking mode: a break of more than 30 minutes switches the timer off, whatever its
// state.
void BlockTimer::LoadPauseGameTime() {
    TimerModes* modes = _timerModes.Get();
    // Without a modes component the blocking mode is assumed. A break of exactly 30 minutes
    // changes nothing, one of 31 resets.
    TimerMode mode = modes ? modes->TimerMode() : TimerMode::totalBlock;
    if (mode != TimerMode::totalBlock || TimerClock::MinutesSincePause() <= kLongBreakMinutes) return;
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->DisableBlock();
    // Cleared before Save, so that the next launch also finds the timer off.
    _timerEnabled = false;
    StopTimer();
    Save();
}

void BlockTimer::SaveOnPauseGameTime() {
    TimerClock::StampPause();
    // Written out at once, so the record does not depend on a later save.
    engine::PlayerPrefs::Save();
}

// Stores the on/off state, action and mode. The duration, period type and start stamp are written
// by ApllyTime and ExtendTimerTime instead.
void BlockTimer::Save() {
    engine::PlayerPrefs::SetInt(TIMER_ENABLED, _timerEnabled ? 1 : 0);
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->Save();
    if (TimerModes* modes = _timerModes.Get()) modes->Save();
    engine::PlayerPrefs::Save();
}

void BlockTimer::UpdateTime() {
    if (!_timeCanUpdate) return;
    _restTime -= kOneSecondInMinutes;
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) {
        // The share of the period left: 10 minutes of 20 fill half the indicator.
        button->SetFillAmount(_restTime / _currentSelectedTime);
    }
    ShowRestTime();
    if (_restTime > 0) return;
    // Stopping first makes the end happen once, since later ticks return at the flag. The timer
    // stays enabled, which BlockGame needs both now and when the play event calls it later.
    StopTimer();
    BlockGame();
    LogTimerEvent(Analytic::ActionType::timer_finished);
}

void BlockTimer::ShowRestTime() {
    if (engine::Text* text = _restTimeText.Get()) text->SetText(RestTimeText(_restTime));
}

void BlockTimer::BlockGame() {
    game::TimerFacade* facade = game::TimerFacade::Instance().Get();
    if (!facade || !facade->TimerCanBlockGame() || _restTime > 0 || !_timerEnabled) return;
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->EnableBlock();
}

void BlockTimer::ClickOnStartTimer() {
    _timerEnabled = true;
    SetPanel(_onDisabledWindow, false);
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->ApllyAction();
    // The new rest must be in place before the countdown starts; the immediate tick then takes off
    // the first second and draws the text.
    ApllyTime();
    StartTimer();
    UpdateTime();
    Save();
    PlayClick();
    // This is a toggle: it closes the window only because the start control is used while the
    // window is open.
    TimerWindowOnOff();
    if (Analytic* analytic = Analytic::Instance().Get()) analytic->OnStartTimer();
    LogTimerEvent(Analytic::ActionType::timer_started);
}

void BlockTimer::ApllyTime() {
    TimerSetterSettings* picker = _timerSetterSettings.Get();
    // Without a picker the previous duration is used again.
    float minutes = picker ? static_cast<float>(picker->SelectedTime()) : _selectedTime;
    _currentSelectedTime = _restTime = _selectedTime = minutes;
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->DisableBlock();
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) {
        button->SetDefaultColor();
        button->SetFillAmount(1);
    }
    _restTimeType = RestTimeType::Selected;
    engine::PlayerPrefs::SetString(REST_TIME_TYPE, engine::EnumName(RestTimeType::Selected));
    engine::PlayerPrefs::SetFloat(SELECTED_TIME, _selectedTime);
    // The period counts from this moment; LoadRestTime measures against it after a pause or
    // restart.
    TimerClock::StampStart();
    engine::PlayerPrefs::Save();
}

void BlockTimer::ClickOnStopTimer() {
    StopTimer();
    _timerEnabled = false;
    // The window stays marked as active, so the next toggle closes it.
    EnableSettingWindow();
    SetPanel(_onEnabledWindow, false);
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->DisableBlock();
    Save();
    PlayClick();
    LogTimerEvent(Analytic::ActionType::timer_stopped);
}

void BlockTimer::ExtendTimerTime(float minutes) {
    _currentSelectedTime = minutes;
    // Added to what is left: after the time has run out that is zero or just below, so 5 minutes
    // give about 5.
    _restTime += minutes;
    if (ActionsAfterTimer* actions = _actionsAfterTimer.Get()) actions->DisableBlock();
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) {
        button->SetDefaultColor();
        button->SetFillAmount(1);
    }
    // Needed because the countdown switched itself off when the time ran out.
    StartTimer();
    game::TimerFacade* facade = game::TimerFacade::Instance().Get();
    if (facade && facade->OnExtendTimerTime.HasHandlers()) facade->OnExtendTimerTime.Invoke(minutes);
    LogTimerEvent(Analytic::ActionType::timer_extended);
    // Only the type is stored, not the minutes; together with the new start stamp it makes a
    // reload count a five-minute period.
    _restTimeType = RestTimeType::Extendet;
    engine::PlayerPrefs::SetString(REST_TIME_TYPE, engine::EnumName(RestTimeType::Extendet));
    TimerClock::StampStart();
    engine::PlayerPrefs::Save();
}

void BlockTimer::OnRightAnswer() {
    ActionsAfterTimer* actions = _actionsAfterTimer.Get();
    if (!actions || !actions->BlockEnabled()) {
        TimerWindowOnOff();
        return;
    }
    actions->DisableBlock();
    _timerEnabled = false;
    Save();
    if (GetEngine().ActiveSceneName() != _menuSceneName) {
        if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->HideButton();
    }
}

void BlockTimer::TimerWindowOnOff() {
    TimerButtonAndIndicator* button = _buttonAndIndicator.Get();
    ActionsAfterTimer* actions = _actionsAfterTimer.Get();
    if (_timerWindowIsActive) {
        // Either panel may be showing, so both are hidden.
        SetPanel(_onEnabledWindow, false);
        SetPanel(_onDisabledWindow, false);
        _timerWindowIsActive = false;
        if (button) button->TryShowButton();
        if (actions) actions->ShowBlock();
        PlayClick();
        return;
    }
    // A running countdown shows the running panel; a stopped or finished one shows the settings.
    if (_timeCanUpdate) {
        SetPanel(_onEnabledWindow, true);
    } else {
        EnableSettingWindow();
    }
    _timerWindowIsActive = true;
    if (button) button->TryHideButton();
    // The block layer and the button give way to the window; the closing branch brings both back.
    if (actions) actions->HideBlock();
}

void BlockTimer::StartTimer() {
    // Only the flag changes: the repeating call made in Start goes on firing and returns early
    // while it is false.
    _timeCanUpdate = true;
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->EnableTimerIndicator();
}

void BlockTimer::StopTimer() {
    _timeCanUpdate = false;
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->DisableTimerIndicator();
}

void BlockTimer::EnableSettingWindow() {
    SetPanel(_onDisabledWindow, true);
    _timeCanUpdate = false;
}

double BlockTimer::PeriodSeconds() const {
    double period = _restTimeType == RestTimeType::Extendet ? kExtensionSeconds : _selectedTime * kSecondsPerMinute;
    // Keeps the upper bound in LoadRestTime from falling below zero, where std::clamp would be
    // undefined.
    return std::max(period, 0.0);
}

void BlockTimer::LogTimerEvent(Analytic::ActionType type) {
    if (Analytic* analytic = Analytic::Instance().Get()) analytic->Log_parents_timer(type, kReportedExtension);
}

void BlockTimer::PlayClick() {
    if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlaySound(TimerClipName::click);
}

void BlockTimer::SetPanel(const engine::WeakRef<engine::GameObject>& panel, bool visible) {
    if (engine::GameObject* object = panel.Get()) object->SetActive(visible);
}

}  // namespace Tolmar::Timer
