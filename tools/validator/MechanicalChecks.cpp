/*
 * Wraps the engine station's rules for cars and for repair steps. The two sides meet in one
 * number: BrokenGearsOf reads it from each car, and the largest value goes to CheckMechanicalSteps
 * as `mostBroken`, so the cars have to be read before the steps are checked.
 */
#include "MechanicalChecks.h"

#include "engine/Core/Engine.h"
#include "game/stations/mechanical/engine/AirGunStepBuilder.h"
#include "game/stations/mechanical/engine/BrokenGearsStepBuilder.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EngineStationRules.h"
#include "game/stations/mechanical/engine/NewGearsStepBuilder.h"
#include "game/stations/mechanical/kit/ConveyorRules.h"

namespace validator {

std::vector<std::string> CheckMechanicalCar(engine::GameObject& car) {
    return game::CheckEngineCar(car);
}

int BrokenGearsOf(engine::GameObject& car) {
    auto* set = car.GetComponent<game::EEngineGearsSystemComponent>();
    // A car without the gear component counts as breaking none, so it cannot raise the maximum.
    return set ? set->_brokenGear : 0;
}

engine::GameObject& BuildMechanicalSteps(engine::Engine& engine, engine::Transform& parent) {
    // One common parent lets both rule sets in CheckMechanicalSteps take all three steps as a
    // single object.
    engine::GameObject& steps = engine.CreateGameObject("EngineSteps", &parent);
    game::BuildAirGunStep(engine, steps.GetTransform());
    game::BuildBrokenGearsStep(engine, steps.GetTransform());
    game::BuildNewGearsStep(engine, steps.GetTransform());
    return steps;
}

std::vector<std::string> CheckMechanicalSteps(engine::GameObject& steps, int mostBroken) {
    std::vector<std::string> out = game::CheckEngineSteps(steps, mostBroken);
    for (std::string& line : game::CheckConveyors(steps)) out.push_back(std::move(line));
    return out;
}

}  // namespace validator
