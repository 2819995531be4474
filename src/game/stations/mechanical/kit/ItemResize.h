#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Render/Sprite.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// Shrinks an offered item whose sprite is larger than the maxima, so that its larger side (the width tested
// first) fits: the item takes ratio x the scale of the object carrying this part, in x and y. The wheel's and the
// gears' resizes (SubWheelResizeComponent, SubResizeGearComponent) are alike. Off: nothing changes.
class ItemResize : public AbstractSubModuleComponent {
public:
    // Scene values
    // Sprite pixels.
    float _maxSizeSpriteX = 200;
    float _maxSizeSpriteY = 200;

    // On: a sprite wider than _maxSizeSpriteX is fitted by its width, else one taller than _maxSizeSpriteY by its
    // height; a sprite within both leaves the object's scale as it is. A sprite too wide is fitted by its width
    // even when it then stays too tall.
    virtual void ReSizeItems(const engine::Sprite* spriteObject, engine::GameObject& reSizeObject);
    // reSizeTransform's local scale := (r S.x, r S.y, S.z), with r = maxSize / originSize and S this part's own
    // object's local scale.
    virtual void SetSize(engine::Transform& reSizeTransform, float originSize, float maxSize);
    void Clear() override {}
};

}  // namespace game
