#pragma once

#include "engine/Skeleton/SkeletonData.h"

namespace engine {

// Settings of one animation state: its skeleton data and the mix time used when an animation replaces another.
// DefaultMix starts at the data's value and belongs to this state alone; it may be changed at any time.
class AnimationStateData {
public:
    explicit AnimationStateData(engine::SkeletonDataPtr data)
        : DefaultMix(data->DefaultMix()), _data(std::move(data)) {}

    const engine::SkeletonData& SkeletonData() const { return *_data; }

    float DefaultMix;

private:
    engine::SkeletonDataPtr _data;
};

}  // namespace engine
