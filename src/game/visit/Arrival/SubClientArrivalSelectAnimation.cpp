/*
 * Turns the faults listed on the car into the name of a skeleton animation. Each getter hands
 * three candidates to Pick, which asks CheckModule whether a wheel station is listed and
 * FirstBrokenWheel which side is broken. Nothing is cached, so every call reads the car's current
 * state.
 */
#include "game/visit/Arrival/SubClientArrivalSelectAnimation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/TypeRegistry.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

// The arrival relies on the car's components; it reads them through its registry's module.
template <class T>
const T& CarOf(const AbstractSubModuleComponent& part) {
    const T* component = PartContext::CarComponent<T>(part);
    if (!component) throw std::runtime_error("The arrival's animation choice finds no " + engine::TypeName(typeid(T)));
    return *component;
}

}  // namespace

bool SubClientArrivalSelectAnimation::CheckModule() const {
    const std::vector<ModuleType>& broken = CarOf<ESetterEntityComponent>(*this).BrokenSelectModuleType;
    return std::ranges::any_of(
        broken, [](ModuleType t) { return t == ModuleType::RemoveModule || t == ModuleType::InflatingModule; });
}

std::optional<EntityItemType> SubClientArrivalSelectAnimation::FirstBrokenWheel() const {
    const auto& scanning = CarOf<EScanningBrokenItemListComponent>(*this);
    // The order of BrokenId decides when both wheels are broken: the one listed first wins. The
    // ids are indexes into Parts, and at() throws for one outside it; a negative id becomes a huge
    // index in the cast.
    for (int id : scanning.BrokenId) {
        const ETargetScanningModel& part = scanning.Parts.at(static_cast<size_t>(id));
        if (part.ChangeType != EntityChangeItemType::Broken) continue;
        if (part.ItemType == EntityItemType::Wheel_left || part.ItemType == EntityItemType::Wheel_right) {
            return part.ItemType;
        }
    }
    return std::nullopt;
}

// With RemoveModule among the broken stations and Wheel_right as the first broken wheel,
// GetSideMoveWheel gets the name of Goes_Garage_Wheel_1. Without a wheel station the wheels are
// not looked at and it gets the name of Goes.
std::string SubClientArrivalSelectAnimation::Pick(Car noWheel, Car leftWheel, Car rightWheel) const {
    if (!CheckModule()) return engine::EnumName(noWheel);
    std::optional<EntityItemType> wheel = FirstBrokenWheel();
    if (!wheel) return {};
    return engine::EnumName(*wheel == EntityItemType::Wheel_left ? leftWheel : rightWheel);
}

std::string SubClientArrivalSelectAnimation::GetSideMoveWheel() const {
    return Pick(Car::Goes, Car::Goes_Garage_Wheel_2, Car::Goes_Garage_Wheel_1);
}

std::string SubClientArrivalSelectAnimation::GetSideIdleWheel() const {
    return Pick(Car::Wheel_0, Car::Wheel_2, Car::Wheel_1);
}

std::string SubClientArrivalSelectAnimation::GetIdleWheel() const {
    return Pick(Car::Idle_Sad, Car::idle_Wheel_2, Car::idle_Wheel_1);
}

}  // namespace game
