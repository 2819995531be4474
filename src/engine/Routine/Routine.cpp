/*
 * Links nested routines and records what a suspended one waits for. Awaiting a routine joins the
 * parent and child promises and runs the child at once; its final suspend hands control straight
 * back to the parent. The other awaiters only fill the promise's WaitState, which the runner tests
 * later.
 */
#include "engine/Routine/Routine.h"

#include "engine/Core/Engine.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    Handle parent = h.promise().parent;
    if (!parent) return std::noop_coroutine();
    // Without this the runner would still take the ended child as the innermost routine to resume.
    parent.promise().child = {};
    return parent;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    _handle.promise().parent = parent;
    parent.promise().child = _handle;
    return _handle;
}

void Routine::await_resume() {
    // A nested routine's exception surfaces here, in the awaiting routine.
    if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

namespace {
void BeginWait(Routine::Handle h, WaitState::Kind kind) {
    Engine& engine = Engine::Current();
    WaitState& w = h.promise().wait;
    w = WaitState{};
    w.kind = kind;
    w.startFrame = engine.FrameCount();
    w.startTime = engine.GameTime();
}
}  // namespace

void NextFrame::await_suspend(Routine::Handle h) const { BeginWait(h, WaitState::Kind::NextFrame); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
    BeginWait(h, WaitState::Kind::Seconds);
    h.promise().wait.seconds = seconds;
}

void WaitFrames::await_suspend(Routine::Handle h) const {
    BeginWait(h, WaitState::Kind::Frames);
    h.promise().wait.frames = frames;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    BeginWait(h, WaitState::Kind::Until);
    h.promise().wait.until = predicate;
}

}  // namespace engine
