/*
 * Gives a station's car as a reference, so callers need no null check of their own.
 */
#include "game/stations/cleaning/StationCar.h"

#include "engine/Core/GameObject.h"

namespace game {

EntityBaseModel& StationCar(const AbstractModuleModel& station) {
    // Null without a car and also for a car of another type.
    auto* car = dynamic_cast<EntityBaseModel*>(station.Model.Get());
    if (!car) throw std::logic_error(station.GetGameObject().Name() + " has no client car");
    return *car;
}

}  // namespace game
