/*
 * Finds the shared services for a stage or a scene part afresh on each call, caching nothing. The
 * stage accessors go through the module system's side, while SceneAudio climbs the object tree
 * from the part itself.
 */
#include "game/visit/StageServices.h"

#include "game/SystemCore/Scripts/Core/Module/ModuleRoot.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"

namespace game {

ModuleSystem& StageModules(const AbstractModuleModel& stage) {
    // The cast yields null both for a stage with no system and for a system of another type, so
    // both end in the same error.
    auto* modules = dynamic_cast<ModuleSystem*>(stage.System.Get());
    if (!modules) throw std::runtime_error("The stage " + stage.GetGameObject().Name() + " runs in no module system");
    return *modules;
}

AudioSystemProvider& StageAudio(const AbstractModuleModel& stage) {
    return ModuleRoot(stage).GetSystem<AudioSystemProvider>();
}

SettingsWindow& StageSettings(const AbstractModuleModel& stage) {
    return ModuleRoot(stage).GetSystem<WindowsSystem>().GetWindow<SettingsWindow>();
}

AudioSystemProvider& SceneAudio(const engine::Component& part) {
    auto* root = part.GetGameObject().GetComponentInParent<GamePlaySystemProvider>();
    if (!root) throw std::runtime_error(part.GetGameObject().Name() + " is not under the game scene's root");
    return root->GetSystem<AudioSystemProvider>();
}

void ForbidTimerBlock() {
    // With no timer facade there is no flag to clear, and the call does nothing.
    if (TimerFacade* facade = TimerFacade::Instance().Get()) facade->AllowBlockGame(false);
}

}  // namespace game
