#pragma once

#include <functional>

#include "engine/Tween/TweenControl.h"
#include "engine/Tween/TweenHandle.h"

namespace engine {

class Component;
class SequenceTweener;

// A handle to a sequence that also builds it, in sentences:
// `Sequence::Create(*this).Append(Tween::Move(...)).Join(Tween::Fade(...)).AppendCallback(fn)`.
//
// Append places at the end of what was added so far; Join at the start time of the element added last by
// Append, Join or Insert; Insert at a given time. A nested tween must be fresh (never advanced, in no other
// sequence) and loses independent control; a nested infinite loop plays one loop, with a warning. Building is
// only possible until the sequence first advances; later calls log an error and are ignored. A sequence's own
// timeline is Linear unless SetEase is called on it, and that ease re-times everything in it, intervals and
// callbacks included, while the nested tweens keep their own eases.
class Sequence final : public TweenControl<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControl(id) {}

    static Sequence Create(Component& owner);

    Sequence Append(const TweenHandle& tween) const;
    Sequence Join(const TweenHandle& tween) const;
    Sequence Insert(float time, const TweenHandle& tween) const;
    Sequence AppendInterval(float duration) const;
    // Shifts everything added so far later by `duration`.
    Sequence PrependInterval(float duration) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(float time, std::function<void()> fn) const;

private:
    enum class Place { End, LastStart, At };
    Sequence Nest(Place place, float time, const TweenHandle& tween) const;
    // The sequence while it may still be built, else null (with an error line when it is live).
    SequenceTweener* Builder() const;
};

}  // namespace engine
