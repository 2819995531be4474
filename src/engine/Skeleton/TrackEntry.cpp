/*
 * Forwards the handle's accessors to the shared entry state through State(), which locks the weak
 * pointer and throws SkeletonError once the entry is gone. Equality is the exception: it compares
 * ownership only, so it also works on expired handles.
 */
#include "engine/Skeleton/TrackEntry.h"

#include "engine/Skeleton/SkeletonError.h"
#include "engine/Skeleton/TrackEntryState.h"

namespace engine {

TrackEntryState& TrackEntry::State() const {
    std::shared_ptr<TrackEntryState> state = _state.lock();
    // The animation state holds the entry for as long as the handle reads true, so the reference outlives `state`.
    if (!state) throw SkeletonError("TrackEntry: the entry has ended and is no longer valid");
    return *state;
}

// Two handles are equal when neither control block orders before the other. Expiry does not change
// that order, so copies of a handle stay equal after the entry ends, and two default-constructed
// handles are equal.
bool TrackEntry::operator==(const TrackEntry& other) const {
    return !_state.owner_before(other._state) && !other._state.owner_before(_state);
}

const Animation& TrackEntry::Animation() const {
    return *State().animation;
}
bool TrackEntry::Loop() const {
    return State().loop;
}
void TrackEntry::SetLoop(bool loop) {
    State().loop = loop;
}
float TrackEntry::TrackTime() const {
    return static_cast<float>(State().trackTime);
}
void TrackEntry::SetTrackTime(float seconds) {
    State().trackTime = seconds;
}
float TrackEntry::TimeScale() const {
    return State().timeScale;
}
void TrackEntry::SetTimeScale(float scale) {
    State().timeScale = scale;
}

engine::Event<TrackEntry>& TrackEntry::Start() {
    return State().start;
}
engine::Event<TrackEntry, const SkeletonEvent&>& TrackEntry::Event() {
    return State().custom;
}
engine::Event<TrackEntry>& TrackEntry::Complete() {
    return State().complete;
}
engine::Event<TrackEntry>& TrackEntry::End() {
    return State().end;
}

}  // namespace engine
