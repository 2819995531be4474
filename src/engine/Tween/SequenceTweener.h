#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween/Tweener.h"

namespace engine {

// A sequence's timeline: nested tweens and callbacks at fixed times, played by one playhead.
//
// The playhead of a loop at time t is p = D x E(t / D), clamped to [0, D], with E the sequence's own ease
// (Linear unless set), so an ease re-times the whole timeline, intervals and callbacks included. Nested tweens are
// played to p with their own eases, in timeline order (reverse order when the playhead moves back), and capture
// their start values when p first reaches them. Each callback fires when p first reaches its time in the current
// loop, at most once per loop; when p passes several in one advance, the nested tweens are brought to each
// callback's time before it fires. At a yoyo turn the playhead stays put, so a callback at the turning point fires
// once, at the end of the loop that reached it.
class SequenceTweener final : public Tweener {
public:
    SequenceTweener(TweenManager& manager, Component& owner);

    // Building; the sequence's length grows to cover what is added.
    void AddTween(double time, std::unique_ptr<Tweener> tween);
    void AddCallback(double time, std::function<void()> fn);
    void AddInterval(double duration) { _duration += duration; }
    // Shifts everything added so far by `duration`.
    void Prepend(double duration);
    // The start time of the element added last by Append, Join or Insert (0 when none).
    double LastStart() const { return _lastStart; }

    void FireKillCallbacks() override;

protected:
    void Capture() override;
    bool RenderLeg(int64_t leg, double t, bool fire) override;
    bool RenderEnd(int64_t leg) override;
    void BeginLeg() override;
    void MarkDead() override;

private:
    struct Element {
        double start;
        double full;
        std::unique_ptr<Tweener> tween;
        double lastLocal;  // the local time it was last played to
    };
    struct TimedCallback {
        double time;
        Callback<> fn;
        uint64_t firedVisit = 0;
    };

    bool MovePlayhead(double to, bool fire);
    bool FireCallbacksOnTheWay(double to, bool forward);
    bool PlayTweensAt(double p, bool forward, bool fire);
    // A new loop of this sequence (or of one around it): every callback may fire again.
    void NewVisit();

    std::vector<Element> _elements;
    std::vector<TimedCallback> _timedCallbacks;
    double _lastStart = 0;
    double _playhead = 0;
    uint64_t _visit = 1;
    bool _rewindPending = false;
    bool _landedByJump = true;  // the playhead starts at 0 without having arrived there
};

}  // namespace engine
