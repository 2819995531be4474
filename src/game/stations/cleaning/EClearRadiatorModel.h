#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteMask.h"
#include "engine/Tween/AnimationCurve.h"

namespace game {

// One spot of a radiator-cleaning look that wipes clear under the water jet: its mask opens and its particles
// play at the first rinse. No station uses it.
class EClearRadiatorModel : public engine::Component {
public:
    // Scene values
    engine::WeakRef<engine::SpriteMask> _mask;
    engine::WeakRef<engine::Collider2D> _collider;
    engine::WeakRef<engine::ParticleSystem> _effect;
    // The ease of the wipe.
    engine::AnimationCurve _curve;

    float MaskFade() const { return _maskFade; }
    // Also the mask's alpha cutoff.
    void SetMaskFade(float value);

    // The mask takes `sprite` and is off, the collider on, MaskFade 1.
    void Init(const engine::Sprite* sprite);
    // Mask off, particles stopped, collider off.
    void Clear();

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnDisable() override { Clear(); }

private:
    float _maskFade = 1;
};

}  // namespace game
