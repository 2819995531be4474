#pragma once

#include <vector>

#include "game/SystemCore/Scripts/Core/Enums/EntityCharacterType.h"

namespace game {

// The drivers a client can be.
struct GenerationCharacterType {
    std::vector<EntityCharacterType> Characters;

    // A uniformly drawn driver; an empty list throws std::out_of_range.
    EntityCharacterType GetCharacters() const;
};

}  // namespace game
