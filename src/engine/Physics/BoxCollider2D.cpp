/*
 * Describes a box to the physics code as a single four-corner polygon.
 */
#include "engine/Physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    _size = size;
    MarkShapeDirty();
}

void BoxCollider2D::CollectLocalPieces(std::vector<ShapePiece>& out) const {
    // Absolute values keep the corners counter-clockwise: size (-2, 4) gives h = (1, 2).
    Vec2 h{std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f};
    Vec2 c = Offset();
    ShapePiece& piece = out.emplace_back();
    piece.Vertices = {c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + Vec2{h.x, h.y}, c + Vec2{-h.x, h.y}};
}

}  // namespace engine
