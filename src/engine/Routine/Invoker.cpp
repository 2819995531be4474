/*
 * Keeps delayed calls, repeating calls and delayed destroys in one list and runs the due ones in
 * RunPhase. The scheduling methods turn a delay into an absolute due time, and Schedule stamps the
 * entry with a serial and the current frame. Run resolves the owner or target by id, so an object
 * that is gone gets no call. Finished and cancelled entries are only marked dead; RunPhase erases
 * them after its walk, which keeps indices steady while calls schedule or cancel others.
 */
#include "engine/Routine/Invoker.h"

#include <algorithm>

#include "engine/Core/Engine.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-5;
}

InvokeHandle Invoker::Schedule(Entry entry) {
    entry.serial = _nextSerial++;
    entry.frameScheduled = _engine.FrameCount();
    // RunPhase sets _serviceFrame before its walk, so entries scheduled during the service count
    // as after it too.
    entry.afterService = _serviceFrame == _engine.FrameCount();
    InvokeHandle handle{entry.serial};
    _entries.push_back(std::move(entry));
    return handle;
}

InvokeHandle Invoker::Invoke(Component& owner, float delay, std::function<void()> fn) {
    return Schedule(Entry{0, owner.Id(), {}, std::move(fn), _engine.GameTime() + delay, 0, false, 0, false});
}

InvokeHandle Invoker::InvokeRepeating(Component& owner, float firstDelay, float period, std::function<void()> fn) {
    return Schedule(Entry{0, owner.Id(), {}, std::move(fn), _engine.GameTime() + firstDelay, period, true, 0, false});
}

void Invoker::DestroyLater(Object& target, float delay) {
    Schedule(Entry{0, {}, target.Id(), nullptr, _engine.GameTime() + delay, 0, false, 0, false});
}

void Invoker::Cancel(InvokeHandle handle) {
    for (auto& e : _entries) {
        if (e.serial == handle.serial) e.dead = true;
    }
}

void Invoker::CancelAll(const Component& owner) {
    for (auto& e : _entries) {
        if (e.owner == owner.Id()) e.dead = true;
    }
}

bool Invoker::IsPending(InvokeHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.serial == handle.serial && !e.dead; });
}

bool Invoker::Due(const Entry& e) const {
    if (e.afterService && e.frameScheduled == _engine.FrameCount()) return false;
    return _engine.GameTime() >= e.nextDue - kTimeEpsilon;
}

void Invoker::RunPhase() {
    _serviceFrame = _engine.FrameCount();
    // Entries scheduled during the service wait for the next frame; the vector may grow while it is walked.
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].dead || !Due(_entries[i])) continue;
        Run(_entries[i], i);
    }
    std::erase_if(_entries, [](const Entry& e) { return e.dead; });
}

void Invoker::Run(Entry& e, size_t index) {
    if (e.destroyTarget) {
        e.dead = true;
        if (Object* target = _engine.Objects().Resolve(e.destroyTarget)) _engine.Destroy(*target);
        return;
    }
    auto* owner = static_cast<Component*>(_engine.Objects().Resolve(e.owner));
    if (!owner) {
        e.dead = true;
        return;
    }
    // The entry stays until the owner no longer resolves; the branch above then marks it dead.
    if (owner->IsPendingDestroy()) return;
    // The call may schedule entries and move the vector's storage, so a copy of the function is
    // run and e is not read after it.
    std::function<void()> fn = e.fn;
    if (!e.repeating) {
        e.dead = true;
        _engine.Guard("invoke", owner, fn);
        return;
    }
    // Catch up: one call per elapsed period. A period of 0 or less calls once per frame. A call that destroys the
    // owner ends the catch-up: a pending owner gets no further calls.
    double period = e.period > 0 ? e.period : 0;
    // With period 0.5, nextDue 1.0 and game time 2.1, three calls run and nextDue ends at 2.5.
    do {
        _entries[index].nextDue += period;
        if (!_engine.Guard("invoke", owner, fn)) break;
        if (_entries[index].dead || owner->IsPendingDestroy()) break;
    } while (period > 0 && _engine.GameTime() >= _entries[index].nextDue - kTimeEpsilon);
    // The 1e-9 lies within kTimeEpsilon, so the entry is due again next frame even if game time
    // has not moved.
    if (period == 0) _entries[index].nextDue = _engine.GameTime() + 1e-9;
}

}  // namespace engine
