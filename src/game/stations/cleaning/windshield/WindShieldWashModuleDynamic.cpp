/*
 * Runs the on-demand wash as three queued steps: close-up with foam, water, then the window step.
 * The first two each start their stage and then switch the tutor to the matching type.
 */
#include "game/stations/cleaning/windshield/WindShieldWashModuleDynamic.h"

namespace game {

void WindShieldWashModuleDynamic::Complete() {
    RemoveStation(*this);
}

void WindShieldWashModuleDynamic::FetchComponents(ModuleComponentProvider& components) {
    // The base class fetches its own components; only the tutor is added here.
    CloseUpOnDemand::FetchComponents(components);
    _windTutorComponent = components.GetModuleComponent<WindTutorComponent>();
}

void WindShieldWashModuleDynamic::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        ShowCloseUp();
        StartFoam();
        Required(_windTutorComponent, "idle tutor").SetTutor(WindModuleType::Bubble);
    });
    _componentsLogic.emplace_back([this] {
        StartWater();
        Required(_windTutorComponent, "idle tutor").SetTutor(WindModuleType::Water);
    });
    _componentsLogic.emplace_back([this] { LoadWindowStep(); });
}

}  // namespace game
