#pragma once

#include <optional>

#include "engine/Input/Key.h"

namespace engine::sdl {

// The engine key for an SDL key code (SDL_Keycode); nullopt for keys the game doesn't know.
std::optional<Key> KeyFromSdl(int keycode);

}  // namespace engine::sdl
