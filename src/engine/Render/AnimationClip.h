#pragma once

#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Vec.h"

namespace engine {

class Sprite;
class Transform;

template <class T>
struct ClipKey {
    float time = 0;
    T value{};
};

// The keys of one animated object, found by its path below the animator ("" is the animator's own object).
// Positions, scales, z rotation and colour are blended linearly; sprite swaps hold until the next key.
struct ClipTrack {
    std::string path;
    std::vector<ClipKey<Vec3>> localPosition;
    std::vector<ClipKey<Vec3>> localScale;
    std::vector<ClipKey<float>> rotationZ;
    std::vector<ClipKey<Color>> spriteColor;
    std::vector<ClipKey<const Sprite*>> spriteSwap;
};

// A keyframed clip, built in code.
struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<ClipTrack> tracks;

    // Writes the pose at `time` (seconds into the clip) onto the objects below `root`.
    void Apply(Transform& root, float time) const;
};

}  // namespace engine
