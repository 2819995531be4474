#pragma once

#include <deque>
#include <stdexcept>
#include <string>

#include "engine/Services/IRandomSource.h"

namespace engine {

// Thrown by ScriptedRandom; under fail-fast it reaches the test and fails it.
class ScriptedRandomError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A source that gives the exact results a test lists, one per call, in order. A call of another kind than the
// next result, a result outside the call's range, or a call after the list ran out throws ScriptedRandomError.
// Range(int a, int b) with b <= a gives a and takes nothing from the list, like every other source.
class ScriptedRandom : public IRandomSource {
public:
    ScriptedRandom& QueueInt(int value);
    ScriptedRandom& QueueFloat(float value);
    ScriptedRandom& QueueValue(float value);
    ScriptedRandom& QueueRotation(Quat value);
    size_t Remaining() const { return _queue.size(); }

    int Range(int a, int b) override;
    float Range(float a, float b) override;
    float Value() override;
    Quat Rotation() override;

private:
    enum class Kind { Int, Float, Value, Rotation };
    struct Result {
        Kind kind;
        int i = 0;
        float f = 0;
        Quat q;
    };
    Result Take(Kind kind, const std::string& call);

    std::deque<Result> _queue;
    int _calls = 0;
};

}  // namespace engine
