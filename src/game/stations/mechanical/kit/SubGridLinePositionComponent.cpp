/*
 * Spaces objects into a row by a running count: with _offset x = 2, three objects placed in turn
 * move by 0, 2 and 4.
 */
#include "game/stations/mechanical/kit/SubGridLinePositionComponent.h"

#include "engine/Core/Transform.h"

namespace game {

void SubGridLinePositionComponent::SetFirst(bool first) {
    _first = first;
    if (first) _count = 0;
}

void SubGridLinePositionComponent::SetElementPosition(engine::GameObject& obj) {
    if (!IsUsed) return;
    engine::Transform& t = obj.GetTransform();
    t.SetPosition(t.Position() + _offset * static_cast<float>(_count));
    ++_count;
}

}  // namespace game
