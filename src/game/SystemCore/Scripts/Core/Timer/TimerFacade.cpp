#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"

#include "engine/Services/Broadcaster.h"
#include "game/timer/TimerButtonAndIndicator.h"

namespace game {

TimerFacade::TimerFacade() {
    OnExtendTimerTime.Add([](float) {}).Release();
    OnParentTimerAnalyticEvent.Add([](const std::string&, const engine::AnalyticsParams&) {}).Release();
}

void TimerFacade::Awake() { ClaimInstance(*this); }

void TimerFacade::Start() { OnParentTimerAnalyticEvent.Add(this, &TimerFacade::ReBroadcastTimerEvent); }

void TimerFacade::OnApplicationPause(bool paused) {
    if (paused) SetParentAuthorization(false);
}

bool TimerFacade::SetParentAuthorization(bool value) {
    _parentAuthorization = value;
    return value;
}

bool TimerFacade::IsGameBlocked() const { return false; }

void TimerFacade::AllowBlockGame(bool canBlock) {
    _timerCanBlockGame = canBlock;
    if (canBlock && OnPlayInTheGame.HasHandlers()) OnPlayInTheGame.Invoke();
}

void TimerFacade::HideTimerButton() {
    if (Tolmar::Timer::TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->HideButton();
}

void TimerFacade::ReBroadcastTimerEvent(const std::string& name, const engine::AnalyticsParams& parameters) {
    engine::Broadcaster::Broadcast("analyticEvent", name, parameters);
}

}  // namespace game
