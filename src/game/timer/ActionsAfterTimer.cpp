#include "game/timer/ActionsAfterTimer.h"

#include "engine/Services/Broadcaster.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "game/timer/TimerEventName.h"

namespace Tolmar::Timer {

void ActionsAfterTimer::Awake() {
    ClaimInstance(*this);
}

void ActionsAfterTimer::EnableBlock() {
    _blockEnabled = true;
    game::TimerFacade* facade = game::TimerFacade::Instance().Get();
    if (facade && facade->OnBlockTimer.HasHandlers()) facade->OnBlockTimer.Invoke();
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->ShowButton();
    if (_showBlockAnimation) SetBlockLayer(true);
}

void ActionsAfterTimer::DisableBlock() {
    game::TimerFacade* facade = game::TimerFacade::Instance().Get();
    if (facade && facade->OnUnlockTimer.HasHandlers()) facade->OnUnlockTimer.Invoke();
    _blockEnabled = false;
    SetBlockLayer(false);
    if (TimerButtonAndIndicator* button = _buttonAndIndicator.Get()) button->DisableTimerIndicator();
    if (facade) facade->HideTimerButton();
}

void ActionsAfterTimer::ShowBlock() {
    _showBlockAnimation = true;
    engine::Broadcaster::Broadcast(engine::EnumName(TimerEventName::showBlock));
    if (_blockEnabled) SetBlockLayer(true);
}

void ActionsAfterTimer::HideBlock() {
    SetBlockLayer(false);
    _showBlockAnimation = false;
    engine::Broadcaster::Broadcast(engine::EnumName(TimerEventName::hideBlock));
}

void ActionsAfterTimer::SetBlockLayer(bool visible) {
    if (engine::GameObject* layer = _block.Get()) layer->SetActive(visible);
}

}  // namespace Tolmar::Timer
