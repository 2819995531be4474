#pragma once

#include <SDL.h>

#include <vector>

namespace engine::sdl {

// The part of a triangle inside the rectangle [minX, maxX] x [minY, maxY], as a convex polygon (none, or three to
// nine corners, in the triangle's winding). Colours and texture coordinates are affine over a triangle, so the
// corners on the rectangle's edges carry them interpolated and the polygon draws the same pixels.
std::vector<SDL_Vertex> ClipTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float minX,
                                     float minY, float maxX, float maxY);

}  // namespace engine::sdl
