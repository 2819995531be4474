/*
 * Settles the wheel after an inflation step by playing the paired pose when the step completes.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Wheel_SkeletonDataEvents.h"

#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Wheel_SkeletonData.h"

namespace SpineCustom::Core::Provider::Event {

using SpineCustom::Enum::Wheel_SkeletonData;

namespace {

// The first row goes from Wheel_0_1 straight to Wheel_2_0. No right side is also a left side, so a
// settled pose starts nothing further.
constexpr std::pair<Wheel_SkeletonData, Wheel_SkeletonData> kNext[] = {
    {Wheel_SkeletonData::Wheel_0_1, Wheel_SkeletonData::Wheel_2_0},
    {Wheel_SkeletonData::Wheel_2_1, Wheel_SkeletonData::Wheel_3_0},
    {Wheel_SkeletonData::Wheel_3_1, Wheel_SkeletonData::Wheel_4_0},
    {Wheel_SkeletonData::Wheel_4_1, Wheel_SkeletonData::Wheel_5_0},
};

}  // namespace

void Wheel_SkeletonDataEvents::TrackEntryComplete(engine::TrackEntry entry) {
    // Not looped: each pose plays once.
    PlayNext(Launcher, entry, kNext, false, 1);
}

}  // namespace SpineCustom::Core::Provider::Event
