#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"

namespace game {

// The spray particles of a pistol-type tool: they play while its handle is held. A part that is off does nothing.
class SubBubbleEffectComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::WeakRef<engine::ParticleSystem> _effect;

    void SetEffect();
    // The end of the stage: handle locked, its collider off, particles stopped. Only after SetEffect.
    void BubbleEnd();
    void Clear() override;

    void EffectStart();
    void EffectEnd();

private:
    engine::WeakRef<SubPistolDragComponent> _dragComponent;
};

}  // namespace game
