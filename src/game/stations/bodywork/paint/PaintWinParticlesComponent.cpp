/*
 * Ends the paint step with a short timed celebration. Initialize keeps weak links to the module
 * and the car's effect, so it must run before ShowWinParticles, which shuts the way back and then
 * hands over to the Finish routine.
 */
#include "game/stations/bodywork/paint/PaintWinParticlesComponent.h"

#include "game/SystemCore/Scripts/Core/Enums/EffectType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/visit/StageServices.h"

namespace game {

void PaintWinParticlesComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    _effectFinalComponent = StationLinks::CarComponent<EEffectFinalComponent>(module);
}

void PaintWinParticlesComponent::ShowWinParticles() {
    if (AbstractModuleModel* module = _module.Get()) StageSettings(*module).DisableBackButton();
    StartRoutine(Finish());
}

// Each link is looked up at the moment of use, so a module that goes during the wait is skipped. A
// car without the effect still waits the full time and ends the step.
engine::Routine PaintWinParticlesComponent::Finish() {
    if (EEffectFinalComponent* effect = _effectFinalComponent.Get()) effect->EffectPlay(EffectType::Wash);
    co_await engine::WaitSeconds(_winParticlesDuration);
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

}  // namespace game
