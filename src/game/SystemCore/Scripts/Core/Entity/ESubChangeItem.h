#pragma once

#include "game/SystemCore/Scripts/Core/Enums/EntityItemType.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace engine {
class Sprite;
}

namespace game {

// A further part that takes a broken look together with the part it belongs to.
struct ESubChangeItem {
    game::ModuleType ModuleType = game::ModuleType::WashModule;
    EntityItemType ItemType = EntityItemType::Corpys;
    const engine::Sprite* SelectSprite = nullptr;
};

}  // namespace game
