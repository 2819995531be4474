#pragma once

#include "game/SystemCore/Scripts/Core/Enums/EntityColorType.h"

namespace engine {
class Sprite;
}

namespace game {

// The body sprite of the windshield-wash view in one colour.
struct GenerationWashWindowAndRadiatorModel {
    EntityColorType ColorType = EntityColorType::Yellow;
    // Owned by the sprite catalog.
    const engine::Sprite* CorpysSprite = nullptr;
};

}  // namespace game
