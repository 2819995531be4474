/*
 * Decides whether a mask takes part and whether its sprite covers a world point, by carrying the
 * point back into texture pixels and comparing the alpha there with the cutoff. Layer names become
 * indexes when they are set.
 */
#include "engine/Render/SpriteMask.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"

namespace engine {

void SpriteMask::SetBackSortingLayerName(std::string name) {
    // Looked up before the move below empties the name.
    _backLayer = SortingLayers::IndexOf(name);
    _backLayerName = std::move(name);
}

void SpriteMask::SetFrontSortingLayerName(std::string name) {
    _frontLayer = SortingLayers::IndexOf(name);
    _frontLayerName = std::move(name);
}

bool SpriteMask::Participates() const {
    return _sprite && Enabled() && GetGameObject().ActiveInHierarchy();
}

bool SpriteMask::Covers(Vec3 worldPoint) const {
    if (!_sprite) return false;
    Vec3 local = GetTransform().InverseTransformPoint(worldPoint);
    engine::Rect tex = _sprite->Rect();
    float ppu = _sprite->PixelsPerUnit();
    Vec2 pivot = _sprite->Pivot();
    // With 100 pixels per unit, a 120-pixel width and pivot 0.5, local x = 0.3 lands on pixel 30 +
    // 60 = 90.
    Vec2 pixel{local.x * ppu + pivot.x * tex.width, local.y * ppu + pivot.y * tex.height};
    return _sprite->AlphaAt(pixel) >= _alphaCutoff;
}

}  // namespace engine
