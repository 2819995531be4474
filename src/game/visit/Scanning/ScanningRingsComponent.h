#pragma once

#include <array>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The three rings of a scanning ring effect (the found-part highlight, the ring pulse) and their running sequences.
class ScanningRingsComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::SpriteRenderer> _animationObjectOne;
    engine::WeakRef<engine::SpriteRenderer> _animationObjectTwo;
    engine::WeakRef<engine::SpriteRenderer> _animationObjectThree;
    // The rings' rest scale.
    engine::Vec3 _startScale{1, 1, 1};

protected:
    // The rings in order; a ring the scene left out is null. Valid within the current call.
    std::array<engine::SpriteRenderer*, 3> Rings() const;
    // Every ring's run cut; each ring hidden at the rest scale, with `alpha`.
    void ClearRings(float alpha);
    // The ring hidden at the rest scale, with `alpha`, at once.
    void EnabledAnimationElement(engine::SpriteRenderer& ring, float alpha);

    std::array<engine::Sequence, 3> _rings;
};

}  // namespace game
