/*
 * Plays the finish sparkle, keeps the finish sparkles shown for a set time and then ends the step.
 * ShowWinParticles starts the Finish routine, and Clear hides the same object that the routine
 * shows.
 */
#include "game/stations/bodywork/derust/DerustWinParticlesComponent.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

void DerustWinParticlesComponent::ShowWinParticles(engine::Transform* toolTransform) {
    // For a null transform the zero vector is only a filler: placed is false, so Finish does not
    // use it.
    StartRoutine(Finish(toolTransform ? toolTransform->Position() : engine::Vec3{}, toolTransform != nullptr));
}

// The grinder's position is taken at the call: the routine keeps no reference across its wait.
engine::Routine DerustWinParticlesComponent::Finish(engine::Vec3 at, bool placed) {
    if (engine::ParticleSystem* sparkle = _actionCompleteParticle.Get()) {
        if (placed) sparkle->GetTransform().SetPosition(at);
        sparkle->Play();
    }
    if (engine::GameObject* sparkles = _winParticlesParent.Get()) sparkles->SetActive(true);
    co_await engine::WaitSeconds(_winParticlesDuration);
    // Looked up again, since the object may have gone during the wait.
    if (engine::GameObject* sparkles = _winParticlesParent.Get()) sparkles->SetActive(false);
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void DerustWinParticlesComponent::Clear() {
    if (engine::GameObject* sparkles = _winParticlesParent.Get()) sparkles->SetActive(false);
}

}  // namespace game
