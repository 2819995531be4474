#pragma once

#include <string>

namespace engine {

// A bone's setup pose in skeleton units (pixels; 100 make a world unit), relative to its parent.
struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for the root
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

}  // namespace engine
