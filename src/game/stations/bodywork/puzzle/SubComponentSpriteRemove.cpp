/*
 * Swaps a part's sprite for its broken one, provided the switch is on and the renderer still
 * exists.
 */
#include "game/stations/bodywork/puzzle/SubComponentSpriteRemove.h"

namespace game {

void SubComponentSpriteRemove::SetBrokenSprite(const ERemovableDragItemModel& removableModel) {
    if (!IsUsed) return;
    if (engine::SpriteRenderer* sprite = removableModel.ThisSprite.Get())
        sprite->SetSprite(removableModel.RemoveSprite);
}

}  // namespace game
