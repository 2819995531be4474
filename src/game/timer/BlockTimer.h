#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Singleton.h"
#include "engine/Core/WeakRef.h"
#include "engine/Ui/Text.h"
#include "game/timer/Analytic.h"
#include "game/timer/RestTimeType.h"

namespace Tolmar::Timer {

class ActionsAfterTimer;
class TimerButtonAndIndicator;
class TimerModes;
class TimerSetterSettings;

// The parental timer's engine: it counts the play time down once a second from its own start, whatever the game
// does, blocks the game once the time is up and the game allows it, opens and closes the timer window, and keeps
// its state in the stored preferences across pauses, quits, kills and restarts. It survives scene loads.
class BlockTimer : public engine::Component, public engine::Singleton<BlockTimer> {
public:
    static constexpr std::string_view SELECTED_TIME = "SelectedTime";
    static constexpr std::string_view TIMER_ENABLED = "TimerEnabled";
    static constexpr std::string_view TIMER_START_TIME = "TimerStarted";
    static constexpr std::string_view ON_PAUSE_TIME = "OnPauseTime";
    static constexpr std::string_view REST_TIME_TYPE = "RestTimeType";
    // The steady-clock twins of "TimerStarted" and "OnPauseTime", and the boot they belong to (see TimerClock).
    static constexpr std::string_view TIMER_STEADY_STARTED = "TimerSteadyStarted";
    static constexpr std::string_view TIMER_STEADY_PAUSE = "TimerSteadyPause";
    static constexpr std::string_view TIMER_BOOT_ID = "TimerBootId";

    // Scene values
    // The running panel of the timer window (rest time, stop) and its settings panel (duration, mode, kid action,
    // start).
    engine::WeakRef<engine::GameObject> _onEnabledWindow;
    engine::WeakRef<engine::GameObject> _onDisabledWindow;
    engine::WeakRef<engine::Text> _restTimeText;
    engine::WeakRef<TimerButtonAndIndicator> _buttonAndIndicator;
    engine::WeakRef<TimerSetterSettings> _timerSetterSettings;
    engine::WeakRef<ActionsAfterTimer> _actionsAfterTimer;
    engine::WeakRef<TimerModes> _timerModes;

    // The first instance claims the single instance and is kept across scene loads with its whole root object, so
    // it belongs on a root of its own; a later copy destroys its own object.
    void Awake() override;
    // A parent's right answer arrives as the broadcast "timerWindowOnOff" while the timer is enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Listens for the game allowing a block, loads the stored state and starts the once-a-second tick. While the
    // application runs it also rewrites the pause record once a minute, since a killed process records no pause.
    void Start() override;
    // Pausing records the moment; resuming recomputes the rest time and runs the long-break test.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Minutes.
    float SelectedTime() const { return _selectedTime; }
    float RestTime() const { return _restTime; }
    bool TimerWindowIsActive() const { return _timerWindowIsActive; }
    bool TimerEnabled() const { return _timerEnabled; }

    // The start control: the picker's minutes, counted from now; the window closes.
    void ClickOnStartTimer();
    // The stop control: the timer goes off and the window shows the settings panel.
    void ClickOnStopTimer();
    // The extend control (5 minutes): the block goes and the countdown runs on; the timer stays on.
    void ExtendTimerTime(float minutes);
    // Without a block: opens or closes the timer window. With one: lifts it and switches the timer off.
    void OnRightAnswer();
    void TimerWindowOnOff();
    // Blocks once the time is up, the timer is on and the game allows blocking; also when already blocked.
    void BlockGame();
    // The tick: one second off the rest time, the indicator and the text; at zero the countdown ends.
    void UpdateTime();

private:
    void Load();
    void LoadSelectedTime();
    void LoadRestTime();
    void LoadPauseGameTime();
    void SaveOnPauseGameTime();
    void Save();
    void ApllyTime();
    void StartTimer();
    void StopTimer();
    void EnableSettingWindow();
    // The length of the running period: the started duration, or five minutes after an extension.
    double PeriodSeconds() const;
    void ShowRestTime();
    void LogTimerEvent(Analytic::ActionType type);
    static void PlayClick();
    static void SetPanel(const engine::WeakRef<engine::GameObject>& panel, bool visible);

    float _selectedTime = 20;
    // The indicator's denominator: the started duration, or the minutes of the last extension.
    float _currentSelectedTime = 5;
    float _restTime = 20;
    static constexpr float _STEP_TIME_SEC = 1.0f;
    // The countdown runs.
    bool _timeCanUpdate = false;
    bool _started = false;
    std::string _menuSceneName;
    RestTimeType _restTimeType = RestTimeType::Selected;
    bool _timerWindowIsActive = false;
    bool _timerEnabled = false;
    engine::Subscription _rightAnswer;
};

}  // namespace Tolmar::Timer
