#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

// One key of an AnimationCurve: its value at `time`, and the slopes arriving at it and leaving it.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve through keys, cubic Hermite between neighbouring keys and clamped to the end values outside the key
// range. An empty curve reads 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys may come in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return _keys; }
    // The time of the first and the last key (0 for an empty curve).
    float StartTime() const { return _keys.empty() ? 0 : _keys.front().time; }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
