/*
 * Returns the skeleton to Idle when its start or one of four frights completes, through a table of
 * pairs whose rows all share that one successor.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/M_SkeletonDataEvents.h"

#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/M_SkeletonData.h"

namespace SpineCustom::Core::Provider::Event {

using SpineCustom::Enum::M_SkeletonData;

namespace {

// Idle is not a left side here: it is started looped and repeats by itself.
constexpr std::pair<M_SkeletonData, M_SkeletonData> kNext[] = {
    {M_SkeletonData::Start, M_SkeletonData::Idle},       {M_SkeletonData::Fear_Blue, M_SkeletonData::Idle},
    {M_SkeletonData::Fear_Green, M_SkeletonData::Idle},  {M_SkeletonData::Fear_Yellow, M_SkeletonData::Idle},
    {M_SkeletonData::Fear_Purple, M_SkeletonData::Idle},
};

}  // namespace

void M_SkeletonDataEvents::TrackEntryComplete(engine::TrackEntry entry) {
    PlayNext(Launcher, entry, kNext, true, 1);
}

}  // namespace SpineCustom::Core::Provider::Event
