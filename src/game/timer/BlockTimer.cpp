#include "game/timer/BlockTimer.h"

#include "engine/Core/Engine.h"
#include "engine/Services/Broadcaster.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "game/timer/TimerEventName.h"

namespace Tolmar::Timer {

void BlockTimer::Awake() {
    if (ClaimInstance(*this)) GetEngine().DontDestroyOnLoad(GetGameObject());
}

void BlockTimer::OnEnable() {
    _rightAnswer = engine::Broadcaster::AddListener(engine::EnumName(TimerEventName::timerWindowOnOff),
                                                    [this] { OnRightAnswer(); });
}

void BlockTimer::OnDisable() {
    _rightAnswer.Unsubscribe();
}

void BlockTimer::Start() {
    _menuSceneName = GetEngine().ActiveSceneName();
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
        SetPanel(_onEnabledWindow, false);
        SetPanel(_onDisabledWindow, false);
        _timerWindowIsActive = false;
        if (button) button->TryShowButton();
        if (actions) actions->ShowBlock();
        if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlaySound(TimerClipName::click);
        return;
    }
    if (_timeCanUpdate) {
        SetPanel(_onEnabledWindow, true);
    } else {
        EnableSettingWindow();
    }
    _timerWindowIsActive = true;
    if (button) button->TryHideButton();
    if (actions) actions->HideBlock();
}

void BlockTimer::EnableSettingWindow() {
    SetPanel(_onDisabledWindow, true);
    _timeCanUpdate = false;
}

void BlockTimer::Save() {
    engine::PlayerPrefs::SetInt(TIMER_ENABLED, _timerEnabled ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void BlockTimer::SetPanel(const engine::WeakRef<engine::GameObject>& panel, bool visible) {
    if (engine::GameObject* object = panel.Get()) object->SetActive(visible);
}

}  // namespace Tolmar::Timer
