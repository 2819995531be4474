#pragma once

#include <string>

#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"

namespace game {

// Where the generation configuration of one car type lives: a resource path such as "Generation/Truck".
struct GenerationPathModel {
    EntitySelectType EntityType = EntitySelectType::PassengerCar;
    std::string Path;
};

}  // namespace game
