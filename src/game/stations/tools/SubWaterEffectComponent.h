#pragma once

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"

namespace game {

// The water pistol's spray particles: shown at `_sizeParticle` and playing while the aiming point is held, shrunk
// to nothing otherwise. A part that is off does nothing.
class SubWaterEffectComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::ParticleSystem> _waterEffectFirst;
    engine::Vec3 _sizeParticle{1, 1, 1};

    void SetEffect();
    void EndEffect() { Clear(); }
    void Clear() override;

    void EffectOn();
    void EffectOff();

private:
    engine::WeakRef<SubPistolDragComponent> _dragComponent;
};

}  // namespace game
