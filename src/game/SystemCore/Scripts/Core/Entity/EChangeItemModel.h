#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/EChangeItemSettings.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityChangeItemType.h"

namespace game {

// The broken looks of one kind (rust, dirt, broken part, derusted), by part.
struct EChangeItemModel {
    EntityChangeItemType Type = EntityChangeItemType::Rust;
    std::vector<EChangeItemSettings> Items;
};

}  // namespace game
