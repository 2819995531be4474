/*
 * Moves the conveyor through the shared slide and adds a delayed hide, whose handle in _hide lets
 * Clear cancel it.
 */
#include "game/stations/mechanical/kit/SubWheelConveyorMoveComponent.h"

#include "game/SystemCore/Scripts/Core/Utils/CorCol.h"

namespace game {

void SubWheelConveyorMoveComponent::SetMove(std::function<void()> onComplete, bool fast) {
    SlideIn(std::move(onComplete), fast ? 0.0f : kSlideTime);
}

void SubWheelConveyorMoveComponent::EndMove(bool enable, std::function<void()> onComplete) {
    if (enable) {
        SlideOut(std::move(onComplete));
        return;
    }
    // The conveyor is hidden before onComplete runs, so the callback already finds it gone.
    _hide = StartRoutine(CorCol::DelayAction(kHideDelay, [this, onComplete = std::move(onComplete)] {
        HideConveyor();
        if (onComplete) onComplete();
    }));
}

void SubWheelConveyorMoveComponent::Clear() {
    StopRoutine(_hide);
    ConveyorSlide::Clear();
}

}  // namespace game
