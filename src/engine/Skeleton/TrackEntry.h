#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Skeleton/Animation.h"
#include "engine/Skeleton/SkeletonEvent.h"

namespace engine {

struct TrackEntryState;

// A weak handle on one animation played on a track. It reads false once the state has let the entry go (after its
// End, and after any crossfade it was part of); using an expired handle throws SkeletonError.
// TimeScale may change at any time; 0 freezes the pose and the entry then never completes.
// Start fires at the entry's first update (in the next animation phase), never inside SetAnimation, so handlers
// added right after SetAnimation returns see it.
class TrackEntry {
public:
    TrackEntry() = default;
    explicit TrackEntry(std::weak_ptr<TrackEntryState> state) : _state(std::move(state)) {}

    explicit operator bool() const { return !_state.expired(); }
    bool operator==(const TrackEntry& other) const;

    const engine::Animation& Animation() const;
    bool Loop() const;
    void SetLoop(bool loop);
    float TrackTime() const;
    void SetTrackTime(float seconds);
    float TimeScale() const;
    void SetTimeScale(float scale);

    engine::Event<TrackEntry>& Start();
    engine::Event<TrackEntry, const SkeletonEvent&>& Event();
    engine::Event<TrackEntry>& Complete();
    engine::Event<TrackEntry>& End();

private:
    TrackEntryState& State() const;
    std::weak_ptr<TrackEntryState> _state;
};

}  // namespace engine
