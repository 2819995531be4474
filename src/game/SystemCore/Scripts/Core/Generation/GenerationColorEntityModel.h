#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Enums/EntityColorType.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"

namespace game {

// The colours one car type may come in.
struct GenerationColorEntityModel {
    EntitySelectType EntityType = EntitySelectType::PassengerCar;
    std::vector<EntityColorType> ColorList;

    // random: a uniformly drawn colour of the list (an empty list throws std::out_of_range). Otherwise colorType
    // when the list holds it, else Yellow.
    EntityColorType GetColor(bool random, EntityColorType colorType) const;
};

}  // namespace game
