/*
 * Resizes a slot object through ItemResize, then recomputes its box collider from the size
 * remembered at first sight, so repeated resizes do not build on each other.
 */
#include "game/stations/bodywork/puzzle/SubReSizeItemGridLineComponent.h"

namespace game {

void SubReSizeItemGridLineComponent::ReSizeItems(const engine::Sprite* spriteObject, engine::GameObject& reSizeObject,
                                                 engine::Collider2D* collider) {
    if (!IsUsed) return;
    engine::Vec3 before = reSizeObject.GetTransform().LocalScale();
    ItemResize::ReSizeItems(spriteObject, reSizeObject);
    engine::Vec3 after = reSizeObject.GetTransform().LocalScale();
    auto* box = dynamic_cast<engine::BoxCollider2D*>(collider);
    if (!box || before.x == after.x || before.y == after.y) return;
    engine::Vec2 size = AuthoredSize(*box);
    // An authored box of 1 by 2 on an object whose scale goes from 1 to 0.5 on both axes becomes 4
    // + 1.5 = 5.5 by 4 + 1.5 = 5.5.
    box->SetSize({4 * size.x + before.x + after.x, 2 * size.y + before.y + after.y});
}

engine::Vec2 SubReSizeItemGridLineComponent::AuthoredSize(engine::BoxCollider2D& box) {
    for (const Authored& seen : _authored) {
        if (seen.Box.Get() == &box) return seen.Size;
    }
    // Stored before the caller's first SetSize; any later reading would record an already widened
    // box as authored.
    _authored.push_back({&box, box.Size()});
    return box.Size();
}

}  // namespace game
