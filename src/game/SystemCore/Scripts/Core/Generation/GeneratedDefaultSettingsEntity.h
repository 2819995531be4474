#pragma once

#include "game/SystemCore/Scripts/Core/Enums/EntityItemType.h"

namespace engine {
class Sprite;
}

namespace game {

// The intact look of one car part in the drawn colour.
struct GeneratedDefaultSettingsEntity {
    EntityItemType ItemType = EntityItemType::Corpys;
    const engine::Sprite* DefaultSprite = nullptr;
};

}  // namespace game
