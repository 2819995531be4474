#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Entity/ESubChangeItem.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityItemType.h"

namespace game {

// The broken look of one part, and the further parts that change with it.
struct EChangeItemSettings {
    EntityItemType ItemType = EntityItemType::Corpys;
    // Null hides the part's sprite.
    const engine::Sprite* SelectSprite = nullptr;
    std::vector<ESubChangeItem> SubItem;
};

}  // namespace game
