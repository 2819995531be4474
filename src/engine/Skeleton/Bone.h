#pragma once

#include "engine/Skeleton/BoneData.h"

namespace engine {

// A bone of a skeleton instance: its current local pose and, after UpdateWorldTransform, its transform in the
// skeleton's space: world = (a b; c d) x local + (worldX, worldY).
struct Bone {
    const BoneData* data = nullptr;  // owned by the skeleton data the skeleton keeps alive
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    void SetToSetupPose() {
        x = data->x;
        y = data->y;
        rotation = data->rotation;
        scaleX = data->scaleX;
        scaleY = data->scaleY;
    }
};

}  // namespace engine
