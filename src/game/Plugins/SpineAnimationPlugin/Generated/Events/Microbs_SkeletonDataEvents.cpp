/*
 * Chooses what follows a completed animation for a skeleton whose bodies, masks and Pena forms
 * share one enumeration. One table and one launcher serve them all, so the finished animation
 * alone decides the successor, which is played looped at time scale 1.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Microbs_SkeletonDataEvents.h"

#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Microbs_SkeletonData.h"

namespace SpineCustom::Core::Provider::Event {

using SpineCustom::Enum::Microbs_SkeletonData;

namespace {

// Mask rows lead only to mask idles and body rows only to body idles. Both Pena_Start and
// Start_Pena lead to Pena_Idle, and their mask forms to Pena_Idle_Mask. The Idle row starts Idle
// afresh after a completed pass, while the other idles have no row and rely on their loop flag.
constexpr std::pair<Microbs_SkeletonData, Microbs_SkeletonData> kNext[] = {
    {Microbs_SkeletonData::Start, Microbs_SkeletonData::Idle},
    {Microbs_SkeletonData::Start_Mask, Microbs_SkeletonData::Idle_Mask},
    {Microbs_SkeletonData::Pena_Start, Microbs_SkeletonData::Pena_Idle},
    {Microbs_SkeletonData::Start_Pena, Microbs_SkeletonData::Pena_Idle},
    {Microbs_SkeletonData::Pena_Start_Mask, Microbs_SkeletonData::Pena_Idle_Mask},
    {Microbs_SkeletonData::Start_Pena_Mask, Microbs_SkeletonData::Pena_Idle_Mask},
    {Microbs_SkeletonData::Idle, Microbs_SkeletonData::Idle},
    {Microbs_SkeletonData::Fear_Blue, Microbs_SkeletonData::Idle},
    {Microbs_SkeletonData::Fear_Green, Microbs_SkeletonData::Idle},
    {Microbs_SkeletonData::Fear_Green_2, Microbs_SkeletonData::Idle},
    {Microbs_SkeletonData::Fear_Red, Microbs_SkeletonData::Idle},
    {Microbs_SkeletonData::Fear_Yellow, Microbs_SkeletonData::Idle},
    {Microbs_SkeletonData::Fear_Purple, Microbs_SkeletonData::Idle},
};

}  // namespace

void Microbs_SkeletonDataEvents::TrackEntryComplete(engine::TrackEntry entry) {
    PlayNext(Launcher, entry, kNext, true, 1);
}

}  // namespace SpineCustom::Core::Provider::Event
