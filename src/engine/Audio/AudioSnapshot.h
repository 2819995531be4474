#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Audio/AudioPcm.h"

namespace engine {

// One sounding voice as the main thread last saw it. The device keeps its own playback cursor per id and takes
// `position` only for an id it has not seen yet, so pushes don't make playback jump.
struct AudioSnapshotVoice {
    uint64_t id = 0;
    std::shared_ptr<const AudioPcm> samples;  // null: a placeholder
    double position = 0;                      // seconds into the clip
    double length = 0;                        // the clip's listed length
    float pitch = 1;
    float gain = 1;  // every factor multiplied: one-shot scale, volume, mute, groups
    bool loop = false;
    float placeholderToneHz = 0;  // a placeholder with 0 here is silent
};

// Everything the device needs to render until the next frame's push.
struct AudioSnapshot {
    std::vector<AudioSnapshotVoice> voices;
};

}  // namespace engine
