/*
 * Draws an order of the four hole indices and hands it to the car's new wheel, if there is one.
 */
#include "game/stations/mechanical/wheel/SubRandomBoltWheelComponent.h"

#include "engine/Services/Random.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ENewWheelDragComponent.h"

namespace game {

std::vector<int> SubRandomBoltWheelComponent::DrawOrder() const {
    std::vector<int> list{0, 1, 2, 3};
    if (!IsUsed) return list;
    std::vector<int> pool = list;
    for (int& slot : list) {
        // Each draw removes its pick, so no index repeats. Draws of 2, 0, 1, 0 give the order 2,
        // 0, 3, 1. The upper bound must be exclusive, as the result indexes the pool directly.
        int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        slot = pool[static_cast<size_t>(index)];
        pool.erase(pool.begin() + index);
    }
    return list;
}

void SubRandomBoltWheelComponent::SetRandomBolt() {
    std::vector<int> list = DrawOrder();
    auto* holder = StationLinks::CarComponent<EDiscardWheelComponent>(StationLinks::Module(*this));
    if (ENewWheelDragComponent* wheel = holder ? holder->ENewWheelDragComponent.Get() : nullptr)
        wheel->SetBoltType(list);
}

}  // namespace game
