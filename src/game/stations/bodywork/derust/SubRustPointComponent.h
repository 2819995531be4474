#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/TweenHandle.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// One rust stain on the car body. IsUsed is on once the stain has been cleaned; the grinder's trigger finds it by
// its collider, and the rust microbes crawl only towards stains still rusty.
class SubRustPointComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::SpriteRenderer> SpriteRenderer;
    engine::WeakRef<engine::Collider2D> _collider;

    // Takes the sprite's colour and alpha as the stain's own; the layer calls it when it makes the stain.
    void TakeLook();
    // Rusty again (the sprite back to its own colour and alpha; the collider stays as it is), or cleaned: the
    // collider off and the sprite fading out in 0.5 s.
    void SetActiveState(bool active);
    void Clear() override {}

private:
    engine::Color _color;
    float _alpha = 1;
    engine::TweenHandle _fade;
};

}  // namespace game
