/*
 * Keeps a polygon outline together with its convex split, which is computed once per SetPoints
 * call and reused whenever pieces are collected.
 */
#include "engine/Physics/PolygonCollider2D.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Physics/PolygonDecomposition.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::span<const Vec2> points) {
    _points.assign(points.begin(), points.end());
    _pieces = DecomposePolygon(_points);
    if (_pieces.empty() && !_points.empty()) {
        Log::Warning("PolygonCollider2D on " + GetGameObject().Path() + ": the outline encloses no area");
    }
    MarkShapeDirty();
}

void PolygonCollider2D::CollectLocalPieces(std::vector<ShapePiece>& out) const {
    Vec2 offset = Offset();
    for (const auto& piece : _pieces) {
        ShapePiece& p = out.emplace_back();
        p.Vertices.reserve(piece.size());
        // The offset is added to the copy only, so the cached pieces depend on the points alone.
        for (Vec2 v : piece) p.Vertices.push_back(v + offset);
    }
}

}  // namespace engine
