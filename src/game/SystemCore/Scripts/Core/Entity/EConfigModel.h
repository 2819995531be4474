#pragma once

#include "game/SystemCore/Scripts/Core/Entity/EntityTemplate.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"

namespace game {

// One row of EntityConfig: a car type and a car template. GetEntity matches the row's Type; GetRandomEntity
// compares the template's own EntityType.
struct EConfigModel {
    EntitySelectType Type = EntitySelectType::PassengerCar;
    EntityTemplate Entity;
};

}  // namespace game
