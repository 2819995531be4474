#pragma once

#include "engine/Render/DrawList.h"

struct SDL_Surface;

namespace engine::sdl {

class Fonts;

// Lays out styled runs inside a box of `width` x `height` pixels (wrapping at spaces when asked, then aligning
// each line and the block) and renders them onto a new transparent RGBA surface that the caller frees. Null when
// the box is empty or no font is available.
SDL_Surface* RasterizeText(Fonts& fonts, const TextDraw& text, int width, int height);

// One line of text centred on a surface, for placeholder labels; black or white, whichever reads on `behind`.
// `scale` is the surface's size over the picture's own, so a label keeps its proportions at any size.
void DrawLabel(Fonts& fonts, SDL_Surface* target, const std::string& label, Color behind, float scale = 1);

}  // namespace engine::sdl
