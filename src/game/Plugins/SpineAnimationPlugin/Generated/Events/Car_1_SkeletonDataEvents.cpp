/*
 * Turns what the car skeleton reports into game reactions through two constant tables: one maps
 * event names to callbacks of the ESpineComponent, the other maps a completed animation to its
 * successor.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Car_1_SkeletonDataEvents.h"

#include <stdexcept>
#include <string_view>
#include <utility>
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Car_1_SkeletonData.h"

namespace SpineCustom::Core::Provider::Event {

using SpineCustom::Enum::Car_1_SkeletonData;

namespace {

using Callback = engine::Event<> game::ESpineComponent::*;

// Each row points to an Event member of the class, not of a particular car; the component is
// supplied when a skeleton event arrives.
constexpr std::pair<std::string_view, Callback> kCallbacks[] = {
    {"Goes_event", &game::ESpineComponent::OnGoes},     {"Goes_Back_event", &game::ESpineComponent::OnGoesBack},
    {"End_event", &game::ESpineComponent::OnStopMotor}, {"Wheel_event", &game::ESpineComponent::OnWheel},
    {"Idle_event", &game::ESpineComponent::OnIdle},     {"Start_event", &game::ESpineComponent::OnStartMotor},
    {"Obves_event", &game::ESpineComponent::OnObves},
};

// Left is the completed animation, right its successor: Wheel_1 leads to idle_Wheel_1_Talk.
constexpr std::pair<Car_1_SkeletonData, Car_1_SkeletonData> kNext[] = {
    {Car_1_SkeletonData::Start, Car_1_SkeletonData::Idle_Happy_Talk},
    {Car_1_SkeletonData::Wheel_1, Car_1_SkeletonData::idle_Wheel_1_Talk},
    {Car_1_SkeletonData::Wheel_2, Car_1_SkeletonData::idle_Wheel_2_Talk},
    {Car_1_SkeletonData::Wheel_0, Car_1_SkeletonData::Idle_Sad_Talk},
};

}  // namespace

void Car_1_SkeletonDataEvents::TrackEntryCustomEvents(engine::TrackEntry, const engine::SkeletonEvent& event) {
    for (const auto& [name, callback] : kCallbacks) {
        if (event.Name() != name) continue;
        game::ESpineComponent* car = _spineComponent.Get();
        // The component is looked up only after a name has matched, so an event without a row
        // passes quietly even when no component is set.
        if (!car) throw std::runtime_error("The car's event table has no ESpineComponent for " + event.Name());
        (car->*callback).Invoke();
        return;
    }
}

void Car_1_SkeletonDataEvents::TrackEntryComplete(engine::TrackEntry entry) {
    PlayNext(Launcher, entry, kNext, true, 1);
}

}  // namespace SpineCustom::Core::Provider::Event
