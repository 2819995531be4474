/*
 * Starts, steps and stops the coroutines it owns. Start runs the first step at once; RunPhase
 * later resumes, through StepEntry, the routines whose innermost wait is over. Finish ends a
 * routine by emptying its frame handle and dropping it from _byHandle, while the Entry stays in
 * _entries until Compact. Entries sit behind unique_ptr, so an Entry pointer survives the vector
 * growing when a step starts another routine.
 */
#include "engine/Routine/RoutineRunner.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"

namespace engine {

RoutineRunner::~RoutineRunner() { Clear(); }

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    if (!owner.GetGameObject().ActiveInHierarchy() || owner.IsPendingDestroy()) {
        Log::Error("Routine not started: " + owner.GetGameObject().Path() + " is not active");
        return {};
    }
    // lastStepFrame begins as the current frame, so a routine started before or during this
    // frame's phase is not stepped again in it.
    auto owned = std::make_unique<Entry>(Entry{_nextSerial++, owner.Id(), routine.Release(), _engine.FrameCount()});
    Entry* entry = owned.get();
    _entries.push_back(std::move(owned));
    _byHandle.emplace(entry->serial, entry);
    RoutineHandle handle{entry->serial};
    entry->running = true;
    entry->frame.resume();
    entry->running = false;
    if (entry->frame.done() || entry->stopped) Finish(*entry);
    return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
    auto it = _byHandle.find(handle.serial);
    if (it == _byHandle.end()) return;
    Entry* entry = it->second;
    // A running coroutine can't be destroyed, so this only flags it; the code that resumed it
    // calls Finish when the step returns.
    if (entry->running) {
        entry->stopped = true;
        return;
    }
    Finish(*entry);
}

void RoutineRunner::StopAll(const Component& owner) {
    ObjectId id = owner.Id();
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i].get();
        if (entry->frame && entry->owner == id) Stop(RoutineHandle{entry->serial});
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    auto it = _byHandle.find(handle.serial);
    return it != _byHandle.end() && !it->second->stopped;
}

void RoutineRunner::RunPhase() {
    ++_walking;
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i].get();
        if (!entry->frame || entry->lastStepFrame == _engine.FrameCount()) continue;
        auto* owner = static_cast<Component*>(_engine.Objects().Resolve(entry->owner));
        if (!owner) {
            Finish(*entry);
            continue;
        }
        if (owner->IsPendingDestroy()) continue;
        StepEntry(*entry);
    }
    --_walking;
    Compact();
}

bool RoutineRunner::Ready(const WaitState& w) const {
    int64_t frame = _engine.FrameCount();
    switch (w.kind) {
        case WaitState::Kind::None: return true;
        case WaitState::Kind::NextFrame: return frame > w.startFrame;
        case WaitState::Kind::Seconds:
            return frame > w.startFrame && _engine.GameTime() - w.startTime >= static_cast<double>(w.seconds) - 1e-5;
        // A wait of 3 frames begun in frame 10 is ready in frame 13; 0 is raised to 1 and is ready
        // in frame 11.
        case WaitState::Kind::Frames: return frame >= w.startFrame + std::max<int64_t>(w.frames, 1);
        case WaitState::Kind::Until: return frame > w.startFrame && (!w.until || w.until());
    }
    return true;
}

void RoutineRunner::StepEntry(Entry& entry) {
    // The innermost nested routine holds the wait that counts; its parents go on when it ends.
    Routine::Handle leaf = entry.frame;
    while (leaf.promise().child) leaf = leaf.promise().child;
    if (!Ready(leaf.promise().wait)) return;
    leaf.promise().wait = WaitState{};
    entry.lastStepFrame = _engine.FrameCount();
    entry.running = true;
    leaf.resume();
    entry.running = false;
    if (entry.frame.done() || entry.stopped) Finish(entry);
}

void RoutineRunner::Finish(Entry& entry) {
    // The handle is emptied and the serial erased first, so a destructor that calls Stop or
    // StopAll can't destroy the frame twice.
    Routine::Handle frame = std::exchange(entry.frame, {});
    _byHandle.erase(entry.serial);
    if (!frame) return;
    // The error lives in the promise, so it is copied out before the frame goes.
    std::exception_ptr error = frame.done() ? frame.promise().error : nullptr;
    // Destroying the frame runs its locals' destructors, which may start or stop routines.
    frame.destroy();
    if (error) _engine.ReportException("routine", _engine.Objects().Resolve(entry.owner), error);
}

void RoutineRunner::Compact() {
    // A nested RunPhase must not erase entries the outer walk still indexes.
    if (_walking > 0) return;
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return !e->frame; });
}

void RoutineRunner::Clear() {
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry* entry = _entries[i].get();
        if (entry->frame) {
            _byHandle.erase(entry->serial);
            std::exchange(entry->frame, {}).destroy();
        }
    }
    _entries.clear();
    _byHandle.clear();
}

}  // namespace engine
