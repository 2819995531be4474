#pragma once

#include "engine/Core/Event.h"
#include "engine/Skeleton/Animation.h"
#include "engine/Skeleton/SkeletonEvent.h"

namespace engine {

class TrackEntry;

// What an animation state keeps for one entry of its track. Shared between the state, its callback queue and the
// mixing; TrackEntry handles only observe it.
struct TrackEntryState {
    const Animation* animation = nullptr;  // owned by the skeleton data the state keeps alive
    bool loop = false;
    double trackTime = 0;
    float timeScale = 1;
    float mixTime = 0;
    float mixDuration = 0;
    bool eligible = false;   // existed when the current animation pass began, so this pass updates it
    bool updated = false;    // has had its first update (its Start is queued then)
    bool completed = false;  // a non-looping entry completes once
    bool replaced = false;   // fires nothing more but its End
    bool endQueued = false;

    Event<TrackEntry> start;
    Event<TrackEntry, const SkeletonEvent&> custom;
    Event<TrackEntry> complete;
    Event<TrackEntry> end;
};

}  // namespace engine
