#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "engine/Tween/Ease.h"
#include "engine/Tween/TweenEnums.h"
#include "engine/Tween/TweenId.h"

namespace engine {

class TweenManager;

// The callback slots of a tween, in the order they fire within one advance.
enum class TweenEvent : int { Start, Update, StepComplete, Complete, Kill, Count };

// An object a tween depends on: its owner or one of its targets. A tween is suspended while any of them is
// pending destroy and dies silently once one is gone.
struct WatchedObject {
    enum class Kind : uint8_t { Component, Transform, GameObject, Other };
    ObjectId id;
    Kind kind;
    bool isTarget;  // a target of this tween itself (the owner, and targets of nested tweens, are not)
};

template <class T>
constexpr WatchedObject::Kind WatchKindOf() {
    if constexpr (std::is_base_of_v<Component, T>) {
        return WatchedObject::Kind::Component;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
        return WatchedObject::Kind::Transform;
    } else if constexpr (std::is_base_of_v<GameObject, T>) {
        return WatchedObject::Kind::GameObject;
    } else {
        return WatchedObject::Kind::Other;
    }
}

// The running state of one tween or sequence: timing, loops, callbacks and the re-entrancy rules. Subclasses
// capture and write their property; SequenceTweener drives nested tweens along its own timeline.
//
// A top-level tween is advanced by Tick with the frame's time, leg (loop) by leg, handing the leftover of a leg
// to the next, so the result does not depend on the frame length. A nested tween is driven by its sequence
// through GotoNested with its local time. Game code runs only in callbacks and float setters; after each of those
// Proceed() decides whether the advance may go on (the tween may have been killed, completed or suspended there).
//
// Owned by the TweenManager while top-level, by its sequence once nested. Freed by the manager after it died,
// never while one of its callbacks is running.
class Tweener {
public:
    Tweener(TweenManager& manager, Component& owner, double duration, Ease ease);
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // ---- Identity and lifetime
    TweenManager& Manager() const { return _manager; }
    TweenId Id() const { return _id; }
    Tweener& Root();
    bool IsNested() const { return _parent != nullptr; }
    bool IsDead() const { return _dead; }
    // Never advanced, not nested, alive: the only state in which it may join a sequence.
    bool IsFresh() const { return !_advanced && !_parent && !_dead; }
    bool HasAdvanced() const { return _advanced; }
    const std::vector<WatchedObject>& Watched() const { return _watched; }
    // Whether `id` is a target of this tween itself.
    bool Targets(ObjectId id) const;

    // ---- Settings
    void SetEase(const Ease& ease) { _ease = ease; }
    // Refused (with an error line) once the tween is nested: its place in the sequence is fixed.
    void SetLoops(int loops, LoopType type);
    void SetDelay(double delay);
    void SetRelative(bool relative) { _relative = relative; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    bool Unscaled() const { return _unscaled; }
    void SetCallback(TweenEvent event, std::function<void()> fn);
    int Loops() const { return _loops; }
    double Duration() const { return _duration; }
    double Delay() const { return _delay; }
    // Delay plus every loop: the length of its slot in a sequence.
    double FullDuration() const { return _delay + _duration * (_loops < 1 ? 1 : _loops); }

    // ---- State
    bool IsPaused() const { return _paused; }
    bool IsComplete() const { return _complete; }
    bool IsPlaying() const { return !_dead && !_paused && !_complete; }
    // Seconds played, loops included, delay excluded.
    double Elapsed() const;

    // ---- Control of a top-level tween
    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    // OnKill at once; from inside one of its own callbacks, right after that callback returns.
    void Kill();
    // End values of the last loop (of the current one when infinite), then OnComplete and OnKill.
    void Complete();
    // No callbacks at all: for a tween whose owner or target is pending destroy or gone.
    void KillSilently();

    // ---- Advancing
    // One frame of a top-level tween.
    void Tick(double dt);
    // Plays a nested tween to `local` seconds from the start of its slot; kBefore when the playhead is before it.
    bool GotoNested(double local, bool fire);
    // Fires the kill callbacks of this tween (and of the tweens nested in it).
    virtual void FireKillCallbacks();

    static constexpr double kBefore = -1;

protected:
    friend class TweenManager;
    friend class SequenceTweener;

    // Reads the start values; called once, when the tween first plays.
    virtual void Capture() {}
    // Writes the property at eased progress `e` of one loop, shifted `increments` times by (end - start).
    virtual void Apply(float /*e*/, int64_t /*increments*/) {}
    // Shows loop `leg` at `t` seconds into it. False when the advance must stop.
    virtual bool RenderLeg(int64_t leg, double t, bool fire);
    // Shows the end of loop `leg` without any callback.
    virtual bool RenderEnd(int64_t leg);
    virtual void BeginLeg() {}
    virtual void MarkDead();

    // Most tweens have no callbacks: the flags spare every advance a look at them.
    bool Fire(TweenEvent event) { return !(_callbackSet & (1u << static_cast<int>(event))) || FireSet(event); }
    bool FireSet(TweenEvent event);
    void Invoke(const Callback<>& callback, const char* name);
    // After game code ran inside this root's advance: false when the advance must stop.
    bool Proceed();
    void Watch(const Object& object, WatchedObject::Kind kind, bool isTarget);
    void AppendWatched(const std::vector<WatchedObject>& nested);
    Engine& GetEngine() const;
    Component* Owner() const { return _owner.Get(); }
    bool Relative() const { return _relative; }
    LoopType GetLoopType() const { return _loopType; }
    void SetCallsGameCode() { _callsGameCode = true; }

private:
    struct BusyScope;

    bool AdvanceRoot(double dt);
    bool Start(bool fire);
    bool StepTo(int64_t leg, double t, bool fire);
    bool EndRootLeg();
    void Finish();
    void CompleteNow();
    void KillNow();

    // Read at every advance, so kept together right after the object's start.
    double _duration;
    double _delay = 0;
    double _legTime = 0;
    double _delayElapsed = 0;
    int64_t _leg = 0;
    int _loops = 1;  // -1: infinite
    LoopType _loopType = LoopType::Restart;
    bool _relative = false;
    bool _unscaled = false;
    bool _callsGameCode = false;
    bool _advanced = false;
    bool _started = false;
    bool _paused = false;
    bool _complete = false;
    bool _dead = false;
    bool _busy = false;
    // A Kill or Complete asked for from inside this tween's own advance; it takes effect after that callback.
    enum class Pending : uint8_t { None, Kill, Complete } _pending = Pending::None;
    uint8_t _callbackSet = 0;  // a bit per TweenEvent whose callback is set
    // The object table's release count when every watched object was last found alive (TweenManager::Check).
    static constexpr uint64_t kNotChecked = ~uint64_t{0};
    mutable uint64_t _aliveAt = kNotChecked;
    Ease _ease;

    TweenManager& _manager;
    WeakRef<Component> _owner;
    TweenId _id;
    size_t _rootIndex = 0;
    Tweener* _parent = nullptr;
    std::vector<WatchedObject> _watched;
    // Made on the first callback set: most tweens have none.
    std::unique_ptr<Callback<>[]> _callbacks;
};

}  // namespace engine
