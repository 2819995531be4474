/*
 * Spreads bottles along a row, drawing a random order first when the part is on. The count carries
 * over between calls until Clear, so a second list continues the row.
 */
#include "game/stations/mechanical/kit/SubRandomBottlePositionComponent.h"

#include "engine/Services/Random.h"

namespace game {

std::vector<engine::WeakRef<engine::Transform>> SubRandomBottlePositionComponent::Shuffled(
    const std::vector<engine::WeakRef<engine::Transform>>& transList) const {
    std::vector<engine::WeakRef<engine::Transform>> pool = transList;
    std::vector<engine::WeakRef<engine::Transform>> order;
    while (!pool.empty()) {
        // The range shrinks with pool, so no entry is drawn twice.
        int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        order.push_back(pool[static_cast<size_t>(pick)]);
        pool.erase(pool.begin() + pick);
    }
    return order;
}

void SubRandomBottlePositionComponent::SetElementPosition(
    const std::vector<engine::WeakRef<engine::Transform>>& transList) {
    std::vector<engine::WeakRef<engine::Transform>> order = IsUsed ? Shuffled(transList) : transList;
    for (const auto& ref : order) {
        if (engine::Transform* t = ref.Get()) {
            t->SetLocalPosition(t->LocalPosition() + _offset * static_cast<float>(_count));
        }
        // Counted even when missing: with the second of three gone, the others move by 0 and 2
        // offsets.
        ++_count;
    }
}

}  // namespace game
