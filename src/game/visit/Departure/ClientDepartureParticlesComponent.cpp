/*
 * Gives the module's step two timed endings around a particle group. One shows the group and
 * waits, the other turns looping off, waits, ends the step and then hides the group. Both run as
 * routines and reach the module and the particles through weak references tested at each use, so a
 * missing one is passed over.
 */
#include "game/visit/Departure/ClientDepartureParticlesComponent.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Utils/CorCol.h"

namespace game {

void ClientDepartureParticlesComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
}

void ClientDepartureParticlesComponent::ShowWinParticles() {
    StartRoutine(ShowThenComplete());
}

// The group stays visible after the step has ended: hiding it is left to Clear or
// CompleteParticles.
engine::Routine ClientDepartureParticlesComponent::ShowThenComplete() {
    if (engine::GameObject* parent = _winParticlesParent.Get()) parent->SetActive(true);
    co_await engine::WaitSeconds{_winParticlesDuration};
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void ClientDepartureParticlesComponent::CompleteParticles() {
    SetLooping(false);
    StartRoutine(CorCol::DelayAction(_winParticlesCompleteDuration, [this] {
        if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
        if (engine::GameObject* parent = _winParticlesParent.Get()) parent->SetActive(false);
        // Looping returns once the group is hidden, so a later show starts with looping systems
        // again.
        SetLooping(true);
    }));
}

void ClientDepartureParticlesComponent::SetLooping(bool looping) {
    for (const auto& ref : _winParticles) {
        if (engine::ParticleSystem* particles = ref.Get()) particles->Looping = looping;
    }
}

void ClientDepartureParticlesComponent::Clear() {
    if (engine::GameObject* parent = _winParticlesParent.Get()) parent->SetActive(false);
}

}  // namespace game
