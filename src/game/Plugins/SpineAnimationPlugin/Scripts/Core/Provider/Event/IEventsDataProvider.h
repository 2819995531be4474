#pragma once

#include "engine/Skeleton/SkeletonEvent.h"
#include "engine/Skeleton/TrackEntry.h"

namespace game {

// What reacts to one animation entry: its custom events, its completion (once per loop for a looping entry), its
// start and its end. The launcher binds these to every entry it starts.
class IEventsDataProvider {
public:
    virtual ~IEventsDataProvider() = default;
    virtual void TrackEntryCustomEvents(engine::TrackEntry entry, const engine::SkeletonEvent& event) = 0;
    virtual void TrackEntryComplete(engine::TrackEntry entry) = 0;
    virtual void TrackEntryStart(engine::TrackEntry entry) = 0;
    virtual void TrackEntryEnd(engine::TrackEntry entry) = 0;
};

}  // namespace game
