#include "game/GameSetup.h"

#include "engine/Core/Engine.h"

namespace game {

void StartGame(engine::Engine&) {}

}  // namespace game
