/*
 * Follows a completed Fire with one of two death animations chosen at random.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/insects_SkeletonDataEvents.h"

#include "engine/Services/Random.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/insects_SkeletonData.h"

namespace SpineCustom::Core::Provider::Event {

using SpineCustom::Enum::insects_SkeletonData;

void insects_SkeletonDataEvents::TrackEntryComplete(engine::TrackEntry entry) {
    // The deaths complete too; without this test each would start another death. An entry with no
    // matching enum value also stops here.
    if (AnimationOf<insects_SkeletonData>(entry) != insects_SkeletonData::Fire) return;
    // A draw of 0 gives Die1, any other Die2.
    insects_SkeletonData death =
        engine::Random::Range(0, 2) == 0 ? insects_SkeletonData::Die1 : insects_SkeletonData::Die2;
    Play(Launcher, death, false, 1);
}

}  // namespace SpineCustom::Core::Provider::Event
