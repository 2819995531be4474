/*
 * Places the car at CarAt, when there is a car model, and queues the five wheel steps in playing
 * order, one entry in _componentsLogic per step.
 */
#include "game/stations/mechanical/wheel/RemovableModule.h"

#include "game/visit/StageServices.h"

namespace game {

void RemovableModule::Prepare() {
    ForbidTimerBlock();
    if (Model) Model->GetTransform().SetPosition(CarAt);
}

void RemovableModule::BuildSteps() {
    _componentsLogic.emplace_back([this] { StartJack(); });
    _componentsLogic.emplace_back([this] { StartWrench(); });
    _componentsLogic.emplace_back([this] { StartOldWheel(); });
    _componentsLogic.emplace_back([this] { StartNewWheel(); });
    _componentsLogic.emplace_back([this] { StartBolts(); });
}

}  // namespace game
