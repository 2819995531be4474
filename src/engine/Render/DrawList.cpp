/*
 * Appends geometry to a list whose order is the draw order. Triangles can extend the last item,
 * while quads and text each open a new one, so either of them ends a run of merged triangles.
 */
#include "engine/Render/DrawList.h"

namespace engine {

void DrawList::Triangles(const Sprite* texture, const std::vector<DrawVertex>& vertices,
                         const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    // Just the last item is considered, because joining an earlier one would change the draw
    // order.
    if (_items.empty() || _items.back().text || _items.back().isQuad || _items.back().texture != texture) {
        _items.emplace_back().texture = texture;
    }
    DrawItem& item = _items.back();
    // Incoming indices count from the caller's first vertex; if the item already holds 4 vertices,
    // 0, 1, 2 become 4, 5, 6.
    int base = static_cast<int>(item.vertices.size());
    item.vertices.insert(item.vertices.end(), vertices.begin(), vertices.end());
    for (int i : indices) item.indices.push_back(base + i);
}

void DrawList::Quad(const Sprite* texture, const Vec2 (&c)[4], const Vec2 (&uv)[4], Color color) {
    DrawItem& item = _items.emplace_back();
    item.texture = texture;
    item.isQuad = true;
    for (int i = 0; i < 4; ++i) item.quad[i] = {c[i], color, uv[i]};
}

void DrawList::QuadTriangles(const Sprite* texture, const Vec2 (&c)[4], const Vec2 (&uv)[4], Color color) {
    Triangles(texture, {{c[0], color, uv[0]}, {c[1], color, uv[1]}, {c[2], color, uv[2]}, {c[3], color, uv[3]}},
              {0, 1, 2, 0, 2, 3});
}

void DrawList::Text(TextDraw text) {
    DrawItem item;
    item.text = std::make_shared<TextDraw>(std::move(text));
    _items.push_back(std::move(item));
}

}  // namespace engine
