/*
 * Starts the valve's position hold on enable and kills it on disable or release; StartPos moves
 * the valve once and leaves the hold as it is.
 */
#include "game/stations/mechanical/inflation/ENippelWheelComponent.h"

#include "game/stations/mechanical/inflation/HoldLoop.h"

namespace game {

void ENippelWheelComponent::OnEnable() {
    _sequence.Kill();
    _sequence = HoldAt(*this, _startPos);
}

void ENippelWheelComponent::OnDisable() {
    _sequence.Kill();
}

void ENippelWheelComponent::EnablePos() {
    _sequence.Kill();
}

void ENippelWheelComponent::StartPos() {
    GetTransform().SetLocalPosition(_startPos);
}

}  // namespace game
