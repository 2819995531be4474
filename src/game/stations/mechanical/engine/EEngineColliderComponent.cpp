/*
 * Switches a filler's cap and places its fluid level on the line between two local positions,
 * leaving things as they are where a scene reference is empty.
 */
#include "game/stations/mechanical/engine/EEngineColliderComponent.h"

#include <algorithm>

namespace game {

void EEngineColliderComponent::SetCup(bool enable) {
    if (engine::GameObject* cup = Cup.Get()) cup->SetActive(enable);
}

void EEngineColliderComponent::SetLiquid(bool enable) {
    if (engine::Transform* liquid = _liquid.Get()) liquid->SetLocalPosition(enable ? _startPos : _endPos);
}

void EEngineColliderComponent::LiquidFilling(float filling) {
    // Half filled, t = 0.5 gives the midpoint; 1.3 is held at 1, so the level stops at _endPos.
    float t = std::clamp(filling, 0.0f, 1.0f);
    if (engine::Transform* liquid = _liquid.Get()) liquid->SetLocalPosition(_startPos + (_endPos - _startPos) * t);
}

}  // namespace game
