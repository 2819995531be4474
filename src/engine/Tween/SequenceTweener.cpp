#include "engine/Tween/SequenceTweener.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-5;
constexpr double kUnplayed = -2;
}  // namespace

SequenceTweener::SequenceTweener(TweenManager& manager, Component& owner) : Tweener(manager, owner, 0, Ease::Linear) {}

void SequenceTweener::AddTween(double time, std::unique_ptr<Tweener> tween) {
    tween->_parent = this;
    AppendWatched(tween->Watched());
    const double full = tween->FullDuration();
    _duration = std::max(_duration, time + full);
    _lastStart = time;
    _elements.push_back(Element{time, full, std::move(tween), kUnplayed});
}

void SequenceTweener::AddCallback(double time, std::function<void()> fn) {
    _duration = std::max(_duration, time);
    _timedCallbacks.push_back(TimedCallback{time, std::move(fn)});
}

void SequenceTweener::Prepend(double duration) {
    for (Element& e : _elements) e.start += duration;
    for (TimedCallback& c : _timedCallbacks) c.time += duration;
    _lastStart += duration;
    _duration += duration;
}

void SequenceTweener::Capture() {
    // Building is over: fix the timeline order (ties keep the order of adding).
    std::stable_sort(_elements.begin(), _elements.end(),
                     [](const Element& a, const Element& b) { return a.start < b.start; });
    std::stable_sort(_timedCallbacks.begin(), _timedCallbacks.end(),
                     [](const TimedCallback& a, const TimedCallback& b) { return a.time < b.time; });
}

void SequenceTweener::BeginLeg() {
    NewVisit();
    // A yoyo leg starts where the last one ended; every other loop plays again from the start values.
    if (GetLoopType() != LoopType::Yoyo) _rewindPending = true;
}

void SequenceTweener::NewVisit() {
    ++_visit;
    for (Element& e : _elements) {
        if (auto* nested = dynamic_cast<SequenceTweener*>(e.tween.get())) nested->NewVisit();
    }
}

void SequenceTweener::MarkDead() {
    Tweener::MarkDead();
    for (Element& e : _elements) e.tween->MarkDead();
}

void SequenceTweener::FireKillCallbacks() {
    for (Element& e : _elements) e.tween->FireKillCallbacks();
    Tweener::FireKillCallbacks();
}

bool SequenceTweener::RenderLeg(int64_t leg, double t, bool fire) {
    // The rewind of a restarted loop happens when that loop first plays, so the frame that ended the last loop
    // shows its end values.
    if (_rewindPending) {
        _rewindPending = false;
        if (!MovePlayhead(0, false)) return false;
    }
    double x = _duration > 0 ? t / _duration : 1.0;
    if (GetLoopType() == LoopType::Yoyo && (leg & 1)) x = 1 - x;
    const double p = std::clamp(_duration * _ease.Evaluate(x), 0.0, _duration);
    return MovePlayhead(p, fire);
}

bool SequenceTweener::RenderEnd(int64_t leg) {
    // Through the end of the timeline first, so every nested tween captures and ends in order.
    _rewindPending = false;
    if (!MovePlayhead(_duration, false)) return false;
    return Tweener::RenderEnd(leg);
}

bool SequenceTweener::MovePlayhead(double to, bool fire) {
    const bool forward = to >= _playhead;
    if (fire && !_timedCallbacks.empty() && !FireCallbacksOnTheWay(to, forward)) return false;
    if (!PlayTweensAt(to, forward, fire)) return false;
    _playhead = to;
    // A move without callbacks is a jump: callbacks where it lands are still to be reached.
    if (!fire) _landedByJump = true;
    return true;
}

bool SequenceTweener::FireCallbacksOnTheWay(double to, bool forward) {
    // A callback fires when the playhead arrives at its time. Where the playhead already stands it has arrived
    // before (a yoyo turn, a frame that did not move it), unless it jumped there (the start, a restart).
    const double from = _playhead;
    const bool includeFrom = std::exchange(_landedByJump, false);
    const size_t n = _timedCallbacks.size();
    for (size_t i = 0; i < n; ++i) {
        TimedCallback& c = _timedCallbacks[forward ? i : n - 1 - i];
        const double pastFrom = forward ? c.time - from : from - c.time;
        const double beforeTo = forward ? to - c.time : c.time - to;
        if (c.firedVisit == _visit || beforeTo < -kTimeEpsilon) continue;
        if (includeFrom ? pastFrom < -kTimeEpsilon : pastFrom <= kTimeEpsilon) continue;
        if (!PlayTweensAt(c.time, forward, true)) return false;
        _playhead = c.time;
        c.firedVisit = _visit;
        Invoke(c.fn, "sequence callback");
        if (!Root().Proceed()) return false;
    }
    return true;
}

bool SequenceTweener::PlayTweensAt(double p, bool forward, bool fire) {
    const size_t n = _elements.size();
    for (size_t i = 0; i < n; ++i) {
        Element& e = _elements[forward ? i : n - 1 - i];
        double local = p - e.start;
        if (local < -kTimeEpsilon) {
            local = kBefore;
        } else {
            local = local > e.full - kTimeEpsilon ? e.full : std::max(local, 0.0);
        }
        // A tween the playhead did not move is not written again, so it does not fight other writers.
        if (local == e.lastLocal) continue;
        e.lastLocal = local;
        if (!e.tween->GotoNested(local, fire)) return false;
    }
    return true;
}

}  // namespace engine
