/*
 * Picks a driver by random index into the list, with a bounds-checked access.
 */
#include "game/SystemCore/Scripts/Core/Generation/GenerationCharacterType.h"

#include "engine/Services/Random.h"

namespace game {

EntityCharacterType GenerationCharacterType::GetCharacters() const {
    return Characters.at(engine::Random::Range(0, static_cast<int>(Characters.size())));
}

}  // namespace game
