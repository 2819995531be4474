#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Vec.h"

namespace engine {

class Sprite;

// One vertex in world units. uv spans the texture 0..1 with v = 0 at its top row.
struct DrawVertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// A run of text in one style, after rich-text tags are resolved.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// Text laid out by the front end inside a world-space quad (corners bottom left, bottom right, top right, top
// left), at a font size in screen pixels.
struct TextDraw {
    Vec2 corners[4];
    std::vector<TextRun> runs;
    float pixelSize = 24;
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    bool wrap = true;
    float alpha = 1;  // multiplies every run's colour
};

// Triangles with one texture (null: plain colour), one quad, or one text block.
struct DrawItem {
    const Sprite* texture = nullptr;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::shared_ptr<TextDraw> text;
    // A single quad in one colour (corners bottom left, bottom right, top right, top left), which the front end
    // may draw as a plain copy of the texture when it is a rectangle on screen; then vertices are empty.
    bool isQuad = false;
    DrawVertex quad[4];
};

// The geometry of a frame in draw order. Consecutive triangles with the same texture share an item; each quad
// is an item of its own.
class DrawList {
public:
    void Triangles(const Sprite* texture, const std::vector<DrawVertex>& vertices, const std::vector<int>& indices);
    // corners: bottom left, bottom right, top right, top left; uv corners in the same order.
    void Quad(const Sprite* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color color);
    // The same quad as two triangles, joining the triangles before it (for shapes drawn in several quads).
    void QuadTriangles(const Sprite* texture, const Vec2 (&corners)[4], const Vec2 (&uv)[4], Color color);
    void Text(TextDraw text);
    const std::vector<DrawItem>& Items() const { return _items; }
    bool Empty() const { return _items.empty(); }

private:
    std::vector<DrawItem> _items;
};

}  // namespace engine
