#include "game/stations/cleaning/radiator/WashRadiatorModuleDynamic.h"

namespace game {

void WashRadiatorModuleDynamic::Complete() {
    RemoveStation(*this);
}

void WashRadiatorModuleDynamic::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        ShowCloseUp();
        StartAirGun();
    });
    _componentsLogic.emplace_back([this] { StartFoam(); });
    _componentsLogic.emplace_back([this] { StartWater(); });
    _componentsLogic.emplace_back([this] { LoadWindowStep(); });
}

}  // namespace game
