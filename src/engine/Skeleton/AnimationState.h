#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/WeakRef.h"
#include "engine/Skeleton/AnimationStateData.h"
#include "engine/Skeleton/SkeletonEvent.h"
#include "engine/Skeleton/TrackEntry.h"

namespace engine {

class Skeleton;
struct TrackEntryState;

// Plays animations of one skeleton on track 0 and delivers their callbacks.
//
// Each update: a fresh entry queues Start; the track time advances by dt x TimeScale; the events passed are queued
// in time order (an event at 0 fires on the first update), a looping entry doing so per loop pass crossed, each pass
// followed by its Complete; a non-looping entry queues Complete once on reaching its duration and then holds its
// last pose and stays current; the pose is applied; the queue is drained first in, first out.
//
// Handlers may set animations on this state or another. The replaced entry's queued Start, Event and Complete are
// dropped and its End is queued once; callbacks raised during a drain are drained in the same pass. A new entry
// gets its first update in the next animation pass, so an entry replaced outside the pass ends at the next update,
// before the new one starts. A handler's exception is reported at the engine's callback boundary and the queue
// goes on. Made only through Create, because a drain keeps its state alive while handlers rebuild skeletons.
class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    // `posed` (may be null) is the skeleton each update poses; it must outlive the state or be let go by Dispose.
    // Callbacks are reported as the owner's, and stop once the owner is destroyed or pending destruction.
    static std::shared_ptr<AnimationState> Create(SkeletonDataPtr data, Skeleton* posed = nullptr,
                                                  WeakRef<Component> owner = {});

    AnimationStateData& Data() { return _data; }

    // Throws SkeletonError, before anything changes, for a track other than 0 or a name the data lacks.
    TrackEntry SetAnimation(int track, std::string_view animationName, bool loop);
    // The entry playing on the track; an empty handle when none is.
    TrackEntry GetCurrent(int track) const;
    // The current entry ends (its End is queued) and the track is left empty; the pose stays.
    void ClearTracks();

    // Marks the entries that exist now as due for the coming update. The animation phase does this for every state
    // before updating any, so an entry set by another state's handler waits for the next phase.
    void BeginPass();
    // One update of dt seconds of scaled game time (see above), of the entries marked by the last BeginPass.
    void UpdateMarked(float dt);
    // BeginPass, then UpdateMarked: a state updated on its own.
    void Update(float dt) {
        BeginPass();
        UpdateMarked(dt);
    }
    // Drops every entry and queued callback without firing anything, and lets the posed skeleton go.
    void Dispose();

private:
    enum class Kind { Start, Event, Complete, End };
    struct Queued {
        std::shared_ptr<TrackEntryState> entry;
        Kind kind;
        std::optional<SkeletonEvent> event;
    };

    AnimationState(SkeletonDataPtr data, Skeleton* posed, WeakRef<Component> owner);
    void Advance(float dt);
    void QueueCrossings(const std::shared_ptr<TrackEntryState>& entry, double previous, bool first);
    void QueueEventsOfPass(const std::shared_ptr<TrackEntryState>& entry, double base, double low, double high);
    void Apply();
    void Drain();
    void Dispatch(const Queued& item);
    void Replace();
    bool OwnerGone() const;

    AnimationStateData _data;
    Skeleton* _posed;
    WeakRef<Component> _owner;
    bool _hasOwner;
    std::shared_ptr<TrackEntryState> _current;
    std::shared_ptr<TrackEntryState> _mixingFrom;
    std::deque<Queued> _queue;
    bool _draining = false;
    bool _disposed = false;
};

}  // namespace engine
