#pragma once

#include "engine/Physics/Collider2D.h"

namespace engine {

// An axis-aligned box (in the object's space) of `Size` centred on `Offset`.
class BoxCollider2D : public Collider2D {
public:
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

protected:
    void CollectLocalPieces(std::vector<ShapePiece>& out) const override;

private:
    Vec2 _size{1, 1};
};

}  // namespace engine
