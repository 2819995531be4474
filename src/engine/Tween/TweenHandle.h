#pragma once

#include "engine/Tween/TweenControl.h"

namespace engine {

// A weak, copyable handle to a tween or a sequence; empty by default. Hold it in a field to kill the tween later.
class TweenHandle final : public TweenControl<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : TweenControl(id) {}
    // Any handle (a Sequence among them) converts to a plain one.
    TweenHandle(const TweenRef& other) : TweenControl(other.Id()) {}
};

}  // namespace engine
