#pragma once

#include "engine/Core/Quat.h"

namespace engine {

// A stream of uniform random numbers. Integer ranges exclude the upper bound, float ranges include both ends.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // In [a, b); a when b <= a, without drawing.
    virtual int Range(int a, int b) = 0;
    // In [a, b], both ends included; a > b gives a value between them just the same.
    virtual float Range(float a, float b) = 0;
    // In [0, 1].
    virtual float Value() = 0;
    // A unit quaternion, uniform over all rotations.
    virtual Quat Rotation() = 0;
};

}  // namespace engine
