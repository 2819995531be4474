/*
 * Passes a preset's minutes to the picker, then plays the click and raises OnSelect; without a
 * picker or a sound player that step is skipped and the event still goes out.
 */
#include "game/timer/SelectItemSpriteModel.h"

#include "game/timer/TimerAudio.h"
#include "game/timer/TimerSetterSettings.h"

namespace Tolmar::Timer {

void SelectItemSpriteModel::SetTimeAndGetModel() {
    if (TimerSetterSettings* picker = _setterSettings.Get()) picker->UpdateTime(TimeSetCount);
    if (TimerAudio* audio = TimerAudio::Instance().Get()) audio->PlaySound(TimerClipName::click);
    OnSelect.Invoke(*this);
}

void SelectItemSpriteModel::SetTimerSetter(TimerSetterSettings& setterSettings) {
    _setterSettings = &setterSettings;
}

}  // namespace Tolmar::Timer
