#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Singleton.h"
#include "engine/Core/WeakRef.h"

namespace Tolmar::Timer {

class ActionsAfterTimer;
class TimerButtonAndIndicator;

// The parental timer's engine. It survives scene loads, opens and closes the timer window and takes a parent's
// right answer, which lifts the block and switches the timer off.
class BlockTimer : public engine::Component, public engine::Singleton<BlockTimer> {
public:
    static constexpr std::string_view TIMER_ENABLED = "TimerEnabled";

    // Scene values
    // The running panel of the timer window and its settings panel.
    engine::WeakRef<engine::GameObject> _onEnabledWindow;
    engine::WeakRef<engine::GameObject> _onDisabledWindow;
    engine::WeakRef<TimerButtonAndIndicator> _buttonAndIndicator;
    engine::WeakRef<ActionsAfterTimer> _actionsAfterTimer;

    // The first instance claims the single instance and is kept across scene loads with its whole root object, so
    // it belongs on a root of its own; a later copy destroys its own object.
    void Awake() override;
    // A parent's right answer arrives as the broadcast "timerWindowOnOff" while the timer is enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    bool TimerWindowIsActive() const { return _timerWindowIsActive; }
    bool TimerEnabled() const { return _timerEnabled; }

    // Without a block: opens or closes the timer window. With one: lifts it and switches the timer off.
    void OnRightAnswer();
    void TimerWindowOnOff();

private:
    void EnableSettingWindow();
    void Save();
    static void SetPanel(const engine::WeakRef<engine::GameObject>& panel, bool visible);

    // The countdown runs.
    bool _timeCanUpdate = false;
    std::string _menuSceneName;
    bool _timerWindowIsActive = false;
    bool _timerEnabled = false;
    engine::Subscription _rightAnswer;
};

}  // namespace Tolmar::Timer
