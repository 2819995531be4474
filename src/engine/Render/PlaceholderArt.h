#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/EnumNames.h"
#include "engine/Core/Vec.h"
#include "engine/Render/Bitmap.h"

namespace engine {

enum class PlaceholderShape : int { Rect = 0, RoundedRect = 1, Circle = 2, Ellipse = 3, Triangle = 4, Polygon = 5 };
ENGINE_ENUM_NAMES(PlaceholderShape, Rect, RoundedRect, Circle, Ellipse, Triangle, Polygon)

// How a sprite without a picture file is drawn: a filled shape over its pixel rectangle, an optional outline and an
// optional label (drawn by the front end in the UI font). Polygon points are normalised to the rectangle, 0..1 with
// y up; a triangle points up.
struct PlaceholderArt {
    PlaceholderShape shape = PlaceholderShape::Rect;
    Color fill = Color::White();
    std::optional<Color> outline;
    std::string label;
    std::vector<Vec2> points;

    // Whether the pixel-space point (origin at the bottom left of a width x height rectangle) is inside the shape.
    bool Contains(Vec2 pixel, float width, float height) const;
    // The shape's outline polygon in pixel space, counter-clockwise; curves are split finely enough that no point
    // of the curve is farther than `tolerancePixels` from the polygon.
    std::vector<Vec2> Polygon(float width, float height, float tolerancePixels) const;
    // The shape filled and outlined, at one pixel per texel.
    Bitmap Rasterize(int width, int height) const;
    // The same picture as 32-bit pixels of the caller's layout: `fillPixel` and `outlinePixel` where the shape
    // is, 0 elsewhere; `pitch` counts pixels per row.
    void RasterizeInto(uint32_t* pixels, int pitch, int width, int height, uint32_t fillPixel,
                       uint32_t outlinePixel) const;
    // Whether every texel of its picture is opaque.
    bool IsOpaque() const;
    // One texel of that picture (row 0 at the top), without making the rest.
    Color TexelAt(int x, int row, int width, int height) const;

private:
    enum class Texel { Outside, Fill, Outline };
    Texel KindAt(int x, int row, int width, int height) const;
};

}  // namespace engine
