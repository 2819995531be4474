#pragma once

#include <span>
#include <vector>

#include "engine/Physics/Collider2D.h"

namespace engine {

// A polygon outline in the object's space, shifted by `Offset`. Concave outlines and outlines of more than eight
// points are split into convex pieces when the points are set; the pieces count as one collider everywhere.
class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::span<const Vec2> points);

protected:
    void CollectLocalPieces(std::vector<ShapePiece>& out) const override;

private:
    std::vector<Vec2> _points;
    std::vector<std::vector<Vec2>> _pieces;
};

}  // namespace engine
