/*
 * Moves each vehicle from its finished start animation to the matching idle. The completed entry
 * is matched against a table of pairs, and the launcher plays the partner animation looped at time
 * scale 1.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Ikons_SkeletonDataEvents.h"

#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Ikons_SkeletonData.h"

namespace SpineCustom::Core::Provider::Event {

using SpineCustom::Enum::Ikons_SkeletonData;

namespace {

// The idles have no row of their own: they are started with the loop flag set, so they repeat
// without a successor.
constexpr std::pair<Ikons_SkeletonData, Ikons_SkeletonData> kNext[] = {
    {Ikons_SkeletonData::Car_Start, Ikons_SkeletonData::Car_Idle},
    {Ikons_SkeletonData::MonsterTruk_Start, Ikons_SkeletonData::MonsterTruk_Idle},
    {Ikons_SkeletonData::SportCar_Start, Ikons_SkeletonData::SportCar_Idle},
    {Ikons_SkeletonData::Truck_Start, Ikons_SkeletonData::Truck_Idle},
    {Ikons_SkeletonData::Van_Start, Ikons_SkeletonData::Van_Idle},
};

}  // namespace

void Ikons_SkeletonDataEvents::TrackEntryComplete(engine::TrackEntry entry) {
    PlayNext(Launcher, entry, kNext, true, 1);
}

}  // namespace SpineCustom::Core::Provider::Event
