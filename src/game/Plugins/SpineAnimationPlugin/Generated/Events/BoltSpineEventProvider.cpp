/*
 * Writes one fixed info line per track callback and ignores the entry and event passed in, so the
 * log shows the order of the calls but not which animation caused them.
 */
#include "game/Plugins/SpineAnimationPlugin/Generated/Events/BoltSpineEventProvider.h"

#include "engine/Core/Log.h"

namespace SpineCustom::Core::Provider::Event {

void BoltSpineEventProvider::TrackEntryCustomEvents(engine::TrackEntry, const engine::SkeletonEvent&) {
    engine::Log::Info("Custom Events");
}

void BoltSpineEventProvider::TrackEntryComplete(engine::TrackEntry) {
    engine::Log::Info("Complete");
}

void BoltSpineEventProvider::TrackEntryStart(engine::TrackEntry) {
    engine::Log::Info("Start");
}

void BoltSpineEventProvider::TrackEntryEnd(engine::TrackEntry) {
    engine::Log::Info("End");
}

}  // namespace SpineCustom::Core::Provider::Event
