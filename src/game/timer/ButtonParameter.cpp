/*
 * Passes a click on as the chosen kid action; with no ActionsAfterTimer instance the click does
 * nothing.
 */
#include "game/timer/ButtonParameter.h"

#include "game/timer/ActionsAfterTimer.h"

namespace Tolmar::Timer {

void ButtonParameter::OnClick() {
    if (ActionsAfterTimer* actions = ActionsAfterTimer::Instance().Get()) actions->SelectAction(_action);
}

}  // namespace Tolmar::Timer
