/*
 * Queues the three radiator stages in playing order: air gun, foam, then water.
 */
#include "game/stations/cleaning/radiator/WashRadiatorModule.h"

namespace game {

void WashRadiatorModule::BuildSteps() {
    _componentsLogic.emplace_back([this] { StartAirGun(); });
    _componentsLogic.emplace_back([this] { StartFoam(); });
    _componentsLogic.emplace_back([this] { StartWater(); });
}

}  // namespace game
