/*
 * Describes a circle as one local piece, left unscaled because bounds and fixture building apply
 * the scale.
 */
#include "engine/Physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    MarkShapeDirty();
}

float CircleCollider2D::WorldRadius() const {
    // Signs are dropped: radius 0.5 under scale (-2, 1) gives 1.
    Vec3 s = GetTransform().LossyScale();
    return _radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

void CircleCollider2D::CollectLocalPieces(std::vector<ShapePiece>& out) const {
    ShapePiece& piece = out.emplace_back();
    piece.IsCircle = true;
    piece.Center = Offset();
    piece.Radius = _radius;
}

}  // namespace engine
