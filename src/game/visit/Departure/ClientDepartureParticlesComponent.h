#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Routine/Routine.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

// A particle show that ends its module's step after a while; no stage starts it.
class ClientDepartureParticlesComponent : public AbstractModuleComponent {
public:
    // Scene values
    float _winParticlesDuration = 2;
    float _winParticlesCompleteDuration = 1;
    engine::WeakRef<engine::GameObject> _winParticlesParent;
    std::vector<engine::WeakRef<engine::ParticleSystem>> _winParticles;

    void Initialize(AbstractModuleModel* module) override;
    // Hides the particles.
    void Clear() override;
    // Shows the particles and ends the step _winParticlesDuration seconds later.
    void ShowWinParticles();
    // Lets the particles run out, then after _winParticlesCompleteDuration ends the step and hides them.
    void CompleteParticles();

private:
    engine::Routine ShowThenComplete();
    void SetLooping(bool looping);
};

}  // namespace game
