/*
 * Translates SDL key codes to engine keys: named keys by a switch, letters and digits by their
 * offset in a range.
 */
#include "engine/Sdl/SdlKeys.h"

#include <SDL.h>

namespace engine::sdl {

std::optional<Key> KeyFromSdl(int code) {
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: break;
    }
    // Needs the letters in Key to follow A in order without gaps: SDLK_c is 2 past SDLK_a and
    // gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    return std::nullopt;
}

}  // namespace engine::sdl
