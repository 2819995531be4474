#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "engine/Physics/BoxCollider2D.h"
#include "engine/Physics/Collider2D.h"
#include "game/stations/mechanical/kit/ItemResize.h"

namespace game {

// The puzzle shelf's icon resize: the conveyors' resize of the slot object, and the slot's box collider widened
// when both scale components changed, to (4 w + old x + new x, 2 h + old y + new y) from the box's size as the
// scene authored it (taken the first time the box is seen), so a slot reused run after run keeps one size.
class SubReSizeItemGridLineComponent final : public ItemResize {
public:
    using ItemResize::ReSizeItems;
    // Off: nothing. A collider that is not a box is left as it is.
    void ReSizeItems(const engine::Sprite* spriteObject, engine::GameObject& reSizeObject,
                     engine::Collider2D* collider);

private:
    engine::Vec2 AuthoredSize(engine::BoxCollider2D& box);

    struct Authored {
        engine::WeakRef<engine::BoxCollider2D> Box;
        engine::Vec2 Size;
    };
    std::vector<Authored> _authored;
};

}  // namespace game
