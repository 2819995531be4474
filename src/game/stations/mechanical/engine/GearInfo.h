#pragma once

#include <array>

#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"

namespace game {

class EGearComponent;

// One slot of the engine's gear set and its four looks, in GearType order.
struct GearInfo {
    engine::WeakRef<EGearComponent> Gear;
    std::array<const engine::Sprite*, 4> GearSprite{};
};

}  // namespace game
