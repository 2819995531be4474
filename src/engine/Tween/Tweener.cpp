/*
 * Runs the clock of a tween and turns time into calls to Apply, along two paths. Tick advances a
 * top-level tween by a frame's time, while GotoNested puts a nested one at a given local time and
 * can also move it back. Both wait out the delay, go through Start once to capture the start
 * values, then render legs and fire callbacks. After game code has run, Proceed on the root
 * carries out a deferred Kill or Complete; a false result is passed up through the callers to stop
 * the advance.
 */
#include "engine/Tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Tween/TweenManager.h"

namespace engine {

namespace {
// Accumulated frame times are off by float rounding; a step end this close counts as reached.
constexpr double kTimeEpsilon = 1e-5;
// Indexed by TweenEvent, so the order must match the enum.
constexpr const char* kEventNames[] = {"OnStart", "OnUpdate", "OnStepComplete", "OnComplete", "OnKill"};
}  // namespace

// Marks the root as running its own code, so a Kill or Complete from its callbacks is deferred.
struct Tweener::BusyScope {
    Tweener& tween;
    // Restored rather than cleared, because scopes nest: Tick can reach CompleteNow through
    // Proceed, and the inner scope must not end the outer one's busy state.
    bool previous;
    explicit BusyScope(Tweener& t) : tween(t), previous(t._busy) { t._busy = true; }
    ~BusyScope() { tween._busy = previous; }
};

Tweener::Tweener(TweenManager& manager, Component& owner, double duration, Ease ease)
    : _duration(std::max(duration, 0.0)), _ease(std::move(ease)), _manager(manager), _owner(owner) {
    Watch(owner, WatchedObject::Kind::Component, false);
}

Tweener& Tweener::Root() {
    Tweener* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

bool Tweener::Targets(ObjectId id) const {
    return std::any_of(_watched.begin(), _watched.end(),
                       [id](const WatchedObject& w) { return w.isTarget && w.id == id; });
}

Engine& Tweener::GetEngine() const {
    return _manager.GetEngine();
}

void Tweener::Watch(const Object& object, WatchedObject::Kind kind, bool isTarget) {
    _watched.push_back(WatchedObject{object.Id(), kind, isTarget});
    // An earlier liveness result does not cover the new object, so it is dropped.
    _aliveAt = kNotChecked;
}

void Tweener::AppendWatched(const std::vector<WatchedObject>& nested) {
    _aliveAt = kNotChecked;
    for (WatchedObject w : nested) {
        // Nested targets count for liveness only; Targets() must not report them as the sequence's
        // own.
        w.isTarget = false;
        _watched.push_back(w);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Settings and state

void Tweener::SetLoops(int loops, LoopType type) {
    if (_parent) {
        Log::Error("Tween: loops cannot change once the tween is in a sequence");
        return;
    }
    // Any negative count means infinite and 0 is raised to 1: -5 gives -1, 0 gives 1, 3 stays 3.
    _loops = loops < 0 ? -1 : std::max(loops, 1);
    _loopType = type;
}

void Tweener::SetDelay(double delay) {
    if (_parent) {
        Log::Error("Tween: the delay cannot change once the tween is in a sequence");
        return;
    }
    _delay = std::max(delay, 0.0);
}

void Tweener::SetCallback(TweenEvent event, std::function<void()> fn) {
    const auto bit = static_cast<uint8_t>(1u << static_cast<int>(event));
    // Has to test fn before the move below. An empty function clears the bit, so Fire skips the
    // event.
    _callbackSet = fn ? (_callbackSet | bit) : (_callbackSet & ~bit);
    if (!_callbacks) _callbacks = std::make_unique<Callback<>[]>(static_cast<size_t>(TweenEvent::Count));
    _callbacks[static_cast<int>(event)] = std::move(fn);
}

double Tweener::Elapsed() const {
    // The leg time can lie slightly below 0 after a delay, or past the end before the leftover is
    // carried over, hence the clamp. With 2 s legs, 0.5 s into leg 1 reads 2.5.
    return _leg * _duration + std::clamp(_legTime, 0.0, _duration);
}

// ---------------------------------------------------------------------------------------------------------------
// Kill and complete

void Tweener::Kill() {
    if (_dead) return;
    if (_manager.Check(*this) != Liveness::Alive) {
        KillSilently();
    } else if (_busy) {
        // The first request wins: while one is pending, a later Kill or Complete is ignored.
        if (_pending == Pending::None) _pending = Pending::Kill;
    } else {
        KillNow();
    }
}

void Tweener::Complete() {
    if (_dead || _complete) return;
    if (_manager.Check(*this) != Liveness::Alive) {
        KillSilently();
    } else if (_busy) {
        if (_pending == Pending::None) _pending = Pending::Complete;
    } else {
        CompleteNow();
    }
}

void Tweener::KillSilently() {
    if (!_dead) MarkDead();
}

void Tweener::MarkDead() {
    _dead = true;
    _manager.Release(*this);
}

void Tweener::KillNow() {
    if (_dead) return;
    // Marked dead before OnKill runs, so a Kill or Complete from inside that callback returns at
    // once instead of recursing.
    MarkDead();
    FireKillCallbacks();
}

void Tweener::FireKillCallbacks() {
    if (_callbacks) Invoke(_callbacks[static_cast<int>(TweenEvent::Kill)], "OnKill");
}

void Tweener::CompleteNow() {
    BusyScope busy(*this);
    _advanced = true;
    // A tween completed before it ever played still needs its start values, since a relative end
    // is computed from them.
    if (!_started && !Start(true)) return;
    // Legs count from 0, so 3 loops end on leg 2; an infinite tween ends on its current leg.
    if (!RenderEnd(_loops < 0 ? _leg : _loops - 1)) return;
    Finish();
}

void Tweener::Finish() {
    // Set before the callback, so a Complete from inside OnComplete does nothing, and a tween
    // suspended there is found complete by a later Tick, which then only delivers the kill.
    _complete = true;
    // A completed tween is killed, so OnKill follows OnComplete (unless OnComplete already killed it).
    if (Fire(TweenEvent::Complete)) KillNow();
}

// ---------------------------------------------------------------------------------------------------------------
// Callbacks

bool Tweener::FireSet(TweenEvent event) {
    const Callback<>& callback = _callbacks[static_cast<int>(event)];
    if (!callback) return true;
    Invoke(callback, kEventNames[static_cast<int>(event)]);
    // Asks the root, because a nested tween's callback may have stopped the whole sequence.
    return Root().Proceed();
}

void Tweener::Invoke(const Callback<>& callback, const char* name) {
    if (!callback) return;
    GetEngine().Guard(name, Owner(), [&callback] { callback.Invoke(); });
}

bool Tweener::Proceed() {
    if (_dead) return false;
    if (_pending != Pending::None) {
        // Cleared before acting: CompleteNow fires callbacks that come back through Proceed and
        // must not find the same request again.
        const Pending action = std::exchange(_pending, Pending::None);
        if (_manager.Check(*this) != Liveness::Alive) {
            KillSilently();
        } else if (action == Pending::Kill) {
            KillNow();
        } else {
            CompleteNow();
        }
        return false;
    }
    // A pending-destroy owner or target gets no further callbacks: the rest of this advance is dropped.
    return !_manager.IsSuspended(*this);
}

// ---------------------------------------------------------------------------------------------------------------
// Advancing

void Tweener::Tick(double dt) {
    BusyScope busy(*this);
    // Completed while suspended, then revived: deliver the kill that was held back.
    if (_complete) {
        KillNow();
        return;
    }
    AdvanceRoot(dt);
}

bool Tweener::AdvanceRoot(double dt) {
    _advanced = true;
    if (_delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay - kTimeEpsilon) return true;
        // With a 1 s delay, 0.99 s already waited and a 0.03 s frame, 0.02 s goes to the first
        // leg.
        dt = _delayElapsed - _delay;  // may be a hair below 0: kept, so no time is lost
        _delayElapsed = _delay;
    }
    if (!_started && !Start(true)) return false;
    // Leg by leg; the leftover of a finished leg starts the next one within this frame. A zero-length loop
    // plays one leg per frame, so an endless one never hangs the frame.
    for (;;) {
        const double t = _legTime + dt;
        const bool ends = t >= _duration - kTimeEpsilon;
        _legTime = t;
        if (!RenderLeg(_leg, ends ? _duration : std::max(t, 0.0), true) || !Fire(TweenEvent::Update)) return false;
        if (!ends) return true;
        if (!EndRootLeg()) return false;
        if (_duration <= 0 || _legTime <= kTimeEpsilon) return true;
        // The leftover already sits in _legTime, so the next round adds nothing. With 0.5 s legs,
        // a 1.2 s frame plays two full legs and 0.2 s of a third.
        dt = 0;
    }
}

bool Tweener::Start(bool fire) {
    // Set first, because Proceed below may run CompleteNow, which would otherwise start the tween
    // a second time.
    _started = true;
    Capture();
    if (_callsGameCode && !Root().Proceed()) return false;
    return !fire || Fire(TweenEvent::Start);
}

bool Tweener::EndRootLeg() {
    // Slightly negative when the leg ended early within the tolerance; keeping it stops the
    // rounding from adding up over many loops.
    const double carry = _duration > 0 ? _legTime - _duration : 0;
    if (!Fire(TweenEvent::StepComplete)) return false;
    if (_loops >= 0 && _leg + 1 >= _loops) {
        Finish();
        return false;
    }
    ++_leg;
    _legTime = carry;
    BeginLeg();
    return true;
}

bool Tweener::GotoNested(double local, bool fire) {
    _advanced = true;
    if (local < _delay - kTimeEpsilon) {
        // An unstarted tween is left untouched during its delay; one that has already played is
        // rewound to the start of leg 0.
        if (!_started) return true;
        _complete = false;
        return StepTo(0, 0, fire);
    }
    if (!_started && !Start(fire)) return false;
    const double u = std::max(0.0, local - _delay);
    // An infinite count plays as a single leg here, matching FullDuration.
    const int64_t last = std::max(_loops, 1) - 1;
    int64_t leg = last;
    double t = _duration;
    if (_duration > 0) {
        // With 2 s legs, 3 loops and a 1 s delay, local 4.5 gives u = 3.5, so leg 1 at 1.5 s.
        // Local 10 is capped to leg 2 at its end.
        leg = std::min(static_cast<int64_t>(std::floor((u + kTimeEpsilon) / _duration)), last);
        t = std::clamp(u - static_cast<double>(leg) * _duration, 0.0, _duration);
        if (t > _duration - kTimeEpsilon) t = _duration;
    }
    if (!StepTo(leg, t, fire)) return false;
    if (leg < last || t < _duration) {
        _complete = false;
        return true;
    }
    // Staying at the end does not repeat the callbacks; moving back clears the flag, so a new
    // arrival fires them again.
    if (_complete) return true;
    _complete = true;
    return !fire || (Fire(TweenEvent::StepComplete) && Fire(TweenEvent::Complete));
}

bool Tweener::StepTo(int64_t leg, double t, bool fire) {
    // Every loop passed on the way ends on its end values, with its own callbacks.
    while (_leg < leg) {
        _legTime = _duration;
        if (!RenderLeg(_leg, _duration, fire)) return false;
        if (fire && !(Fire(TweenEvent::Update) && Fire(TweenEvent::StepComplete))) return false;
        ++_leg;
        BeginLeg();
    }
    // Going back jumps straight to the leg, without rendering or callbacks for those in between.
    if (_leg > leg) {
        _leg = leg;
        BeginLeg();
    }
    _legTime = t;
    return RenderLeg(_leg, t, fire) && (!fire || Fire(TweenEvent::Update));
}

bool Tweener::RenderLeg(int64_t leg, double t, bool /*fire*/) {
    double x = _duration > 0 ? t / _duration : 1.0;
    // Odd yoyo legs run backwards before easing: a quarter into leg 1 evaluates the ease at 0.75.
    if (_loopType == LoopType::Yoyo && (leg & 1)) x = 1 - x;
    Apply(static_cast<float>(_ease.Evaluate(x)), _loopType == LoopType::Incremental ? leg : 0);
    return !_callsGameCode || Root().Proceed();
}

bool Tweener::RenderEnd(int64_t leg) {
    _leg = leg;
    _legTime = _duration;
    return RenderLeg(leg, _duration, false);
}

}  // namespace engine
