#pragma once

#include "engine/Physics/Collider2D.h"

namespace engine {

// A circle of `Radius` around `Offset`. Under a non-uniform scale it stays a circle, scaled by max(|sx|, |sy|).
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    // The radius in world units: Radius x max(|sx|, |sy|) of the object's lossy scale.
    float WorldRadius() const;

protected:
    void CollectLocalPieces(std::vector<ShapePiece>& out) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
