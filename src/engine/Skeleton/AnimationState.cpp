/*
 * Turns elapsed time into poses and callbacks. An update moves the track time, queues what it
 * crossed, poses the skeleton and then drains the queue, so handlers run when the new pose is
 * already in place. Setting or clearing an animation calls no handler itself; it only queues an
 * End for the next or the running drain. BeginPass must mark an entry before Advance moves it or
 * Apply shows it. Entries are shared by the state, its queue and the handles, so a replaced entry
 * lives at least until its End is taken from the queue.
 */
#include "engine/Skeleton/AnimationState.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Skeleton/Skeleton.h"
#include "engine/Skeleton/SkeletonError.h"
#include "engine/Skeleton/TrackEntryState.h"

namespace engine {

namespace {
// Float frame times add up to a hair under a key's time; a time within this of a key has reached it. Windows of
// successive updates are shifted by the same amount, so they still tile the timeline without gaps or overlaps.
constexpr double kReach = 1e-5;

// Indexed by the value of Kind, so the names must stay in that enum's order.
const char* KindName(int kind) {
    static const char* names[] = {"TrackEntry.Start", "TrackEntry.Event", "TrackEntry.Complete", "TrackEntry.End"};
    return names[kind];
}
}  // namespace

std::shared_ptr<AnimationState> AnimationState::Create(SkeletonDataPtr data, Skeleton* posed,
                                                       WeakRef<Component> owner) {
    return std::shared_ptr<AnimationState>(new AnimationState(std::move(data), posed, owner));
}

AnimationState::AnimationState(SkeletonDataPtr data, Skeleton* posed, WeakRef<Component> owner)
    : _data(std::move(data)), _posed(posed), _owner(owner), _hasOwner(!owner.IsEmpty()) {}

TrackEntry AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    if (track != 0)
        throw SkeletonError("AnimationState.SetAnimation: only track 0 plays, not " + std::to_string(track));
    const Animation* animation = _data.SkeletonData().FindAnimation(animationName);
    if (!animation) {
        throw SkeletonError("AnimationState.SetAnimation: no animation \"" + std::string(animationName) +
                            "\" in skeleton \"" + _data.SkeletonData().Name() + "\"");
    }
    auto entry = std::make_shared<TrackEntryState>();
    entry->animation = animation;
    entry->loop = loop;
    // Taken before Replace empties _current, because the crossfade still needs the old entry.
    std::shared_ptr<TrackEntryState> previous = _current;
    Replace();
    // One entry at most is mixed out. Replacing during a crossfade drops the older one at once,
    // and the new fade starts from the entry that was just current.
    if (previous && _data.DefaultMix > 0) {
        _mixingFrom = previous;
        entry->mixDuration = _data.DefaultMix;
    } else {
        _mixingFrom.reset();
    }
    _current = entry;
    return TrackEntry(entry);
}

TrackEntry AnimationState::GetCurrent(int track) const {
    if (track != 0 || !_current) return {};
    return TrackEntry(_current);
}

void AnimationState::ClearTracks() {
    Replace();
    _mixingFrom.reset();
}

// The current entry stops firing anything but its End, which is queued once.
void AnimationState::Replace() {
    if (!_current) return;
    _current->replaced = true;
    if (!_current->endQueued) {
        _current->endQueued = true;
        _queue.push_back({_current, Kind::End, std::nullopt});
    }
    _current.reset();
}

void AnimationState::BeginPass() {
    if (_current) _current->eligible = true;
}

void AnimationState::UpdateMarked(float dt) {
    std::shared_ptr<AnimationState> keepAlive = shared_from_this();
    if (_disposed) return;
    Advance(dt);
    Apply();
    Drain();
}

void AnimationState::Advance(float dt) {
    if (_mixingFrom) {
        // The entry being mixed out keeps moving but fires nothing.
        _mixingFrom->trackTime += dt * _mixingFrom->timeScale;
    }
    // An entry set since the last BeginPass is not started or moved yet; its track time and mix
    // time both wait.
    if (!_current || !_current->eligible) return;
    TrackEntryState& e = *_current;
    bool first = !e.updated;
    if (first) {
        e.updated = true;
        _queue.push_back({_current, Kind::Start, std::nullopt});
    }
    double previous = e.trackTime;
    e.trackTime += dt * e.timeScale;
    QueueCrossings(_current, previous, first);
    if (_mixingFrom) {
        // The mix runs on plain dt, not on timeScale, so a slowed entry still fades in over
        // mixDuration. Once it is over, the old entry goes before Apply, which then poses with
        // alpha 1.
        e.mixTime += dt;
        if (e.mixTime >= e.mixDuration) _mixingFrom.reset();
    }
}

void AnimationState::QueueEventsOfPass(const std::shared_ptr<TrackEntryState>& entry, double base, double low,
                                       double high) {
    for (const EventKey& key : entry->animation->Events()) {
        double at = base + key.time;
        // Open at low and closed at high, so an event on the border of two updates fires in just
        // one of them. The event carries its time within the animation, not the summed track time.
        if (at > low && at <= high) _queue.push_back({entry, Kind::Event, SkeletonEvent(key.name, key.time)});
    }
}

// Queues what the entry passed between `previous` and its track time: events in time order and its completions.
void AnimationState::QueueCrossings(const std::shared_ptr<TrackEntryState>& entry, double previous, bool first) {
    TrackEntryState& e = *entry;
    const double now = e.trackTime;
    const bool advanced = now > previous;
    // A step that doesn't move forward crosses nothing, but a first update goes on even with dt 0,
    // so that an event at 0 still fires.
    if (!advanced && !first) return;
    const double duration = e.animation->Duration();
    const double low = first ? -std::numeric_limits<double>::infinity() : previous + kReach;
    const double high = now + kReach;
    if (!e.loop) {
        QueueEventsOfPass(entry, 0, low, high);
        if (!e.completed && advanced && duration <= high) {
            e.completed = true;
            _queue.push_back({entry, Kind::Complete, std::nullopt});
        }
        return;
    }
    // Handled apart because dividing by such a duration below would give huge or infinite pass
    // numbers.
    if (duration <= kReach) {
        // A loop of no length passes once per update at most.
        QueueEventsOfPass(entry, 0, -std::numeric_limits<double>::infinity(), high);
        if (advanced) _queue.push_back({entry, Kind::Complete, std::nullopt});
        return;
    }
    // With duration 1, a step from 0.9 to 2.1 visits passes 0 to 2: the events left in pass 0,
    // Complete at 1, all of pass 1, Complete at 2, then the events up to 0.1 of pass 2, whose end
    // at 3 is not reached.
    const double firstPass = first ? 0 : std::floor((previous + kReach) / duration);
    const double lastPass = std::floor(high / duration);
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        QueueEventsOfPass(entry, pass * duration, low, high);
        double end = (pass + 1) * duration;
        if (end > low && end <= high) _queue.push_back({entry, Kind::Complete, std::nullopt});
    }
}

void AnimationState::Apply() {
    if (!_posed) return;
    // Loops wrap and others hold: at duration 2, a track time of 5 gives 1 when looping, else 2. A
    // duration of 0 returns early because fmod by 0 is not a number.
    auto timeIn = [](const TrackEntryState& e) {
        double d = e.animation->Duration();
        if (d <= 0) return 0.0f;
        return static_cast<float>(e.loop ? std::fmod(e.trackTime, d) : std::min(e.trackTime, d));
    };
    // Bones restart from setup so that blends don't build up from update to update. Slots are not
    // reset here and carry over what earlier updates left.
    _posed->SetBonesToSetupPose();
    // The old pose goes on at full strength first, and the new one is then blended over it: 0.05 s
    // into a 0.2 s mix, alpha is 0.25. Until the new entry is marked, the old one shows alone.
    if (_mixingFrom) _mixingFrom->animation->Apply(*_posed, timeIn(*_mixingFrom), 1.0f);
    if (_current && _current->eligible) {
        float alpha =
            _mixingFrom && _current->mixDuration > 0 ? std::min(1.0f, _current->mixTime / _current->mixDuration) : 1.0f;
        _current->animation->Apply(*_posed, timeIn(*_current), alpha);
        if (_mixingFrom) _mixingFrom->animation->MixOut(*_posed, *_current->animation, alpha);
    }
    _posed->UpdateWorldTransform();
}

bool AnimationState::OwnerGone() const {
    // Tells a state made without an owner, which may go on calling handlers, from one whose owner
    // has died.
    if (!_hasOwner) return false;
    Component* owner = _owner.Get();
    return !owner || owner->IsPendingDestroy();
}

void AnimationState::Drain() {
    if (_draining) return;  // the running drain picks up what handlers append
    _draining = true;
    // Clears the flag on every way out, the early return included; if it stayed set, later drains
    // would return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{_draining};
    while (!_queue.empty() && !_disposed) {
        // Asked before each callback, since the handler before it may have destroyed the owner.
        if (OwnerGone()) {
            _queue.clear();
            return;
        }
        Queued item = std::move(_queue.front());
        // Removed before the call, because the handler may append to the queue or empty it through
        // Dispose.
        _queue.pop_front();
        // Read at delivery, not when queued, since an earlier handler in this drain may have
        // replaced the entry.
        if (item.entry->replaced && item.kind != Kind::End) continue;
        Dispatch(item);
    }
}

void AnimationState::Dispatch(const Queued& item) {
    TrackEntry handle(item.entry);
    TrackEntryState& e = *item.entry;
    auto call = [&] {
        switch (item.kind) {
            case Kind::Start:
                e.start.Invoke(handle);
                break;
            case Kind::Event:
                e.custom.Invoke(handle, *item.event);
                break;
            case Kind::Complete:
                e.complete.Invoke(handle);
                break;
            case Kind::End:
                e.end.Invoke(handle);
                break;
        }
    };
    const char* name = KindName(static_cast<int>(item.kind));
    Component* owner = _owner.Get();
    // The owner's engine guards the call, or the current engine when there is no owner. With
    // neither, the exception is logged below so that the drain can go on.
    if (Engine* engine = owner ? &owner->GetEngine() : Engine::CurrentOrNull()) {
        engine->Guard(name, owner, call);
        return;
    }
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error(std::string("Exception in ") + name + ": " + error.what());
    }
}

// Called from a handler, this ends the running drain once that handler returns; the item being
// delivered holds its own reference to its entry.
void AnimationState::Dispose() {
    _disposed = true;
    _queue.clear();
    _current.reset();
    _mixingFrom.reset();
    _posed = nullptr;
}

}  // namespace engine
