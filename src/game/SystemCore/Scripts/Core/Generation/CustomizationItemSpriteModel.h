#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Enums/EntityCharacterType.h"
#include "game/SystemCore/Scripts/Core/Generation/BodyKitTypeModel.h"

namespace game {

// The body kit of one driver: the pieces that driver's car wears.
struct CustomizationItemSpriteModel {
    EntityCharacterType CharacterType = EntityCharacterType::King;
    std::vector<BodyKitTypeModel> SpriteModels;
};

}  // namespace game
