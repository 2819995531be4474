/*
 * Connects the game, the parental gate and the timer through weak references, so a missing part
 * makes its calls do nothing. The authorisation flag decides whether OpenTimer reaches the timer
 * or the gate. Timer analytics pass through the facade's event to the broadcaster.
 */
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"

#include "engine/Services/Broadcaster.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Windows/ParentControlWindow.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerButtonAndIndicator.h"

namespace game {

TimerFacade::TimerFacade() {
    // Release lets the empty handlers stay subscribed although the returned values are dropped at
    // once.
    OnExtendTimerTime.Add([](float) {}).Release();
    OnParentTimerAnalyticEvent.Add([](const std::string&, const engine::AnalyticsParams&) {}).Release();
}

void TimerFacade::Awake() {
    ClaimInstance(*this);
}

void TimerFacade::Start() {
    OnParentTimerAnalyticEvent.Add(this, &TimerFacade::ReBroadcastTimerEvent);
    HideTimerButton();
    if (engine::PlayerPrefs::GetInt(SoundStateKey, 1) == 1) {
        EnableSound();
    } else {
        DisableSound();
    }
}

void TimerFacade::OnApplicationPause(bool paused) {
    // Only going to the background matters; on return the parent has to authorise again.
    if (paused) SetParentAuthorization(false);
}

bool TimerFacade::SetParentAuthorization(bool value) {
    // Revoking, or authorising while nothing is blocked, changes just the flag.
    bool liftBlock = value && IsGameBlocked();
    _parentAuthorization = value;
    if (liftBlock) {
        if (Tolmar::Timer::BlockTimer* timer = BlockTimer.Get()) {
            timer->OnRightAnswer();
            timer->TimerWindowOnOff();
        }
    }
    return value;
}

bool TimerFacade::CheckParentAuthorization() {
    if (!_parentAuthorization) {
        if (ParentControlWindow* gate = _parentControlWindow.Get()) gate->OpenWindow();
    }
    // The flag is read again after the gate opens, so the result is false unless authorisation was
    // granted within OpenWindow.
    return _parentAuthorization;
}

bool TimerFacade::IsGameBlocked() const {
    Tolmar::Timer::ActionsAfterTimer* actions = ActionsAfterTimer.Get();
    // Without the actions object the game counts as not blocked.
    return actions && actions->BlockEnabled();
}

void TimerFacade::OpenTimer() {
    // The first call without authorisation only opens the gate; the timer needs another call or
    // the unblocking in SetParentAuthorization.
    if (!CheckParentAuthorization()) return;
    Tolmar::Timer::BlockTimer* timer = BlockTimer.Get();
    if (!timer) return;
    if (IsGameBlocked()) timer->TimerWindowOnOff();
    timer->OnRightAnswer();
}

void TimerFacade::AllowBlockGame(bool canBlock) {
    // Stored before the event is raised, so handlers that ask TimerCanBlockGame already see the
    // new value.
    _timerCanBlockGame = canBlock;
    if (canBlock && OnPlayInTheGame.HasHandlers()) OnPlayInTheGame.Invoke();
}

void TimerFacade::HideTimerButton() {
    if (Tolmar::Timer::TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->HideButton();
}

void TimerFacade::EnableSound() {
    // The sound player is looked up on each call, and its absence is tolerated.
    if (Tolmar::Timer::TimerAudio* audio = Tolmar::Timer::TimerAudio::Instance().Get()) audio->EnableSound();
}

void TimerFacade::DisableSound() {
    if (Tolmar::Timer::TimerAudio* audio = Tolmar::Timer::TimerAudio::Instance().Get()) audio->DisableSound();
}

void TimerFacade::SetSoundVolume(float volume) {
    if (Tolmar::Timer::TimerAudio* audio = Tolmar::Timer::TimerAudio::Instance().Get()) audio->SetSoundVolume(volume);
}

void TimerFacade::ReBroadcastTimerEvent(const std::string& name, const engine::AnalyticsParams& parameters) {
    engine::Broadcaster::Broadcast("analyticEvent", name, parameters);
}

}  // namespace game
