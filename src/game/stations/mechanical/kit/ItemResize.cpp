/*
 * Scales an item down by the ratio of the allowed size to its sprite's size, testing one side at a
 * time.
 */
#include "game/stations/mechanical/kit/ItemResize.h"

namespace game {

void ItemResize::ReSizeItems(const engine::Sprite* spriteObject, engine::GameObject& reSizeObject) {
    if (!IsUsed || !spriteObject) return;
    engine::Rect rect = spriteObject->Rect();
    // With maxima of 200, a 400 x 300 sprite gives r = 200 / 400 = 0.5; under an own scale of 1 it
    // shows as 200 x 150.
    if (rect.width > _maxSizeSpriteX) {
        SetSize(reSizeObject.GetTransform(), rect.width, _maxSizeSpriteX);
    } else if (rect.height > _maxSizeSpriteY) {
        SetSize(reSizeObject.GetTransform(), rect.height, _maxSizeSpriteY);
    }
}

void ItemResize::SetSize(engine::Transform& reSizeTransform, float originSize, float maxSize) {
    // Keeps the division below from a zero or negative size.
    if (originSize <= 0) return;
    float r = maxSize / originSize;
    engine::Vec3 own = GetTransform().LocalScale();
    reSizeTransform.SetLocalScale({r * own.x, r * own.y, own.z});
}

}  // namespace game
