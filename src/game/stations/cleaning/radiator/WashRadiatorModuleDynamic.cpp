/*
 * Queues the on-demand radiator wash as four steps: the three tool stages, then the loading
 * screen. The close-up is opened in the first step only, so the foam and water steps rely on it
 * being shown already. Each tool step starts its stage before it sets the tutor to the same tool.
 */
#include "game/stations/cleaning/radiator/WashRadiatorModuleDynamic.h"

namespace game {

void WashRadiatorModuleDynamic::Complete() {
    RemoveStation(*this);
}

void WashRadiatorModuleDynamic::FetchComponents(ModuleComponentProvider& components) {
    CloseUpOnDemand::FetchComponents(components);
    _radiatorTutorComponent = components.GetModuleComponent<RadiatorTutorComponent>();
}

void WashRadiatorModuleDynamic::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        ShowCloseUp();
        StartAirGun();
        Required(_radiatorTutorComponent, "idle tutor").SetTutor(TutorRadiatorType::AirGun);
    });
    _componentsLogic.emplace_back([this] {
        StartFoam();
        Required(_radiatorTutorComponent, "idle tutor").SetTutor(TutorRadiatorType::Bubble);
    });
    _componentsLogic.emplace_back([this] {
        StartWater();
        Required(_radiatorTutorComponent, "idle tutor").SetTutor(TutorRadiatorType::Water);
    });
    _componentsLogic.emplace_back([this] { LoadWindowStep(); });
}

}  // namespace game
