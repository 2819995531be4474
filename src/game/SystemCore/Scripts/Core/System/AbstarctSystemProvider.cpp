/*
 * Holds the scene root through a weak reference; the header only forward-declares its type, so the
 * bodies are here.
 */
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"

#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

namespace game {

GamePlaySystemProvider* AbstarctSystemProvider::Provider() const { return _provider.Get(); }

void AbstarctSystemProvider::SetProvider(GamePlaySystemProvider* provider) { _provider = provider; }

}  // namespace game
