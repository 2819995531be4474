/*
 * Logs each completed track and then plays Twist through the launcher.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/Bolts_SkeletonDataEvents.h"

#include "engine/Core/Log.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Bolts_SkeletonData.h"

namespace SpineCustom::Core::Provider::Event {

using SpineCustom::Enum::Bolts_SkeletonData;

// The entry is not looked at, so the completion of any animation leads to Twist.
void Bolts_SkeletonDataEvents::TrackEntryComplete(engine::TrackEntry) {
    engine::Log::Info("Complete");
    Play(Launcher, Bolts_SkeletonData::Twist, false, 0);
}

}  // namespace SpineCustom::Core::Provider::Event
