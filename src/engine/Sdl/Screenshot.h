#pragma once

#include <string>

namespace engine {
class Engine;
}

namespace engine::sdl {

// Renders the engine's current scene offscreen (SDL's offscreen video driver and the software renderer, at the
// Screen's size) and writes it as a PNG. Works without a display, and beside an open window. False (logged)
// when the picture can't be made or written.
bool RenderToPng(Engine& engine, const std::string& path);

}  // namespace engine::sdl
