#pragma once

#include <optional>

#include "engine/Core/Vec.h"
#include "engine/Render/Rect.h"

namespace engine::sdl {

// A textured quad restated as what a renderer's rectangle copy draws: the unrotated destination rectangle around
// its centre, turned by `angle` about that centre and mirrored by the flips, showing one axis-aligned part of the
// texture. Pixels have the origin at the top left, y down.
struct RectCopy {
    Vec2 center;
    Vec2 size;        // width along the quad's first edge, height along its second
    float angle = 0;  // degrees, clockwise on screen, in (-90, 90]
    bool flipX = false;
    bool flipY = false;
    Vec2 uvMin, uvMax;  // the part of the texture shown, in fractions (v = 0 at its top row)
};

// The copy that draws exactly the quad, when there is one: the quad is a rectangle on screen and its texture
// coordinates run along its edges. `pixel` and `uv` list the corners bottom left, bottom right, top right, top
// left (as the world sees them; mirrored quads come in the other winding). Angles within 0.01 degree of a right
// angle are snapped to it, and half turns become flips, so upright and mirrored quads become plain copies.
std::optional<RectCopy> RectCopyOf(const Vec2 (&pixel)[4], const Vec2 (&uv)[4]);

// The pixel column (or row) where an edge at `edge` starts covering pixels, as triangles do: the first pixel whose
// centre lies at or past it.
float PixelEdge(float edge);

// Where a copy lands (dst, before the turn) and which texels it reads (src, whole texels, origin top left).
struct CopyPlacement {
    Rect dst;
    Rect src;
};

// Places a copy of a texture of that size onto an output of that size. Upright copies cover the pixels a quad's
// triangles would, and one within half a pixel of its texels' size is drawn at exactly that size, so it is a
// plain blit rather than a stretch; an upright copy reaching past the output is cut to what shows, so a stretch never
// works on more than the output. Nullopt when nothing would show.
std::optional<CopyPlacement> PlaceCopy(const RectCopy& copy, int textureWidth, int textureHeight, Vec2 output);

}  // namespace engine::sdl
