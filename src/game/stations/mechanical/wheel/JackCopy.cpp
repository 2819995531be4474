/*
 * Lets a later wheel step carry on with the jack as the jack step left it. ChainedJackStep looks
 * that step up among the module's components, and ShowJackCopy reads its pose and passes it to the
 * copy's parts.
 */
#include "game/stations/mechanical/wheel/JackCopy.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/SubJackEndMoveComponent.h"
#include "game/stations/mechanical/wheel/SubJackUpComponent.h"
#include "game/stations/mechanical/wheel/SubWheelAnimationJackComponent.h"

namespace game {

InstallationJackComponent* ChainedJackStep(const AbstractModuleModel* module) {
    ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
    InstallationJackComponent* jack =
        components ? components->GetModuleComponent<InstallationJackComponent>() : nullptr;
    // A registered jack step that has not started has no pose worth copying, so it counts as
    // absent.
    return jack && jack->Play ? jack : nullptr;
}

bool ShowJackCopy(const AbstractModuleModel* module, const SubModuleProvider& parts, bool copyWheel) {
    InstallationJackComponent* jack = ChainedJackStep(module);
    if (auto* up = parts.GetSubModuleComponent<SubJackUpComponent>()) {
        if (jack) {
            up->SetJack(jack->GetJackUpPos(), jack->GetTubeScale());
        } else {
            // Written in the unchained case too, so the rise part does not keep a pose from an
            // earlier run.
            up->SetJack({}, {});
        }
    }
    auto* wheels = parts.GetSubModuleComponent<SubWheelAnimationJackComponent>();
    if (jack && copyWheel && wheels) wheels->SetRotateWheel(jack->GetRotateJackWheel());
    // Comes last, so the plate, lines and wheels are already in their pose when the copy appears.
    if (auto* move = parts.GetSubModuleComponent<SubJackEndMoveComponent>()) move->SetJack();
    return jack != nullptr;
}

}  // namespace game
