#include "game/stations/cleaning/windshield/WindShieldWashModuleDynamic.h"

namespace game {

void WindShieldWashModuleDynamic::Complete() {
    RemoveStation(*this);
}

void WindShieldWashModuleDynamic::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        ShowCloseUp();
        StartFoam();
    });
    _componentsLogic.emplace_back([this] { StartWater(); });
    _componentsLogic.emplace_back([this] { LoadWindowStep(); });
}

}  // namespace game
