#pragma once

#include <cstdint>

#include "engine/Audio/AudioClip.h"

namespace engine {

// One clip sounding on a source: its own clip, or a one-shot beside it. A voice started during a frame is pushed
// at position 0 and first advances in the next frame, so it sounds for its whole length on the device.
struct AudioVoice {
    uint64_t id = 0;
    AudioClipPtr clip;
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    bool fresh = true;
};

}  // namespace engine
