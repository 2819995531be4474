#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Routine/Routine.h"
#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

// The finish of a painted car: the back button hides, the car's wash finish effect plays, and after
// _winParticlesDuration seconds the station's step ends. The routine stops, without ending the step, when the
// component's object is hidden or destroyed.
class PaintWinParticlesComponent : public AbstractModuleComponent {
public:
    // Scene values
    float _winParticlesDuration = 2;

    // Stores the module and takes the car's finish effect.
    void Initialize(AbstractModuleModel* module) override;
    void ShowWinParticles();
    void Clear() override {}

private:
    engine::Routine Finish();

    engine::WeakRef<EEffectFinalComponent> _effectFinalComponent;
};

}  // namespace game
