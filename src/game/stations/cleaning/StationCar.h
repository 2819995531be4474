#pragma once

#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

// The client car a station runs on; throws std::logic_error naming the station when it has none. Valid within the
// current call.
EntityBaseModel& StationCar(const AbstractModuleModel& station);

// The car's component of exactly T; throws std::logic_error when the car lacks it. Valid within the current call.
template <class T>
T& StationCarPart(const AbstractModuleModel& station) {
    T* part = StationCar(station).GetEntityComponent<T>();
    if (!part) throw std::logic_error("The client car has no " + engine::TypeName(typeid(T)));
    return *part;
}

}  // namespace game
