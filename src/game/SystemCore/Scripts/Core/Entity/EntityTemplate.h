#pragma once

#include <string>

#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"

namespace game {

// A car template as a configuration names it: the name it is registered under (engine::Templates), and the car
// type that the template's root EntityBaseModel declares, read once when the configuration loads.
struct EntityTemplate {
    std::string Name;
    EntitySelectType EntityType = EntitySelectType::None;
};

}  // namespace game
