/*
 * Queues the foam stage and then the water stage as steps.
 */
#include "game/stations/cleaning/windshield/WindShieldWashModule.h"

namespace game {

void WindShieldWashModule::BuildSteps() {
    _componentsLogic.emplace_back([this] { StartFoam(); });
    _componentsLogic.emplace_back([this] { StartWater(); });
}

}  // namespace game
