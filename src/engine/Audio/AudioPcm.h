#pragma once

#include <vector>

namespace engine {

// Decoded sound: interleaved stereo float samples at the device rate. Immutable once a clip holds it, so the
// audio thread may read it while the main thread keeps the clip alive.
struct AudioPcm {
    int sampleRate = 48000;
    std::vector<float> samples;  // left, right, left, right, ...

    int Frames() const { return static_cast<int>(samples.size() / 2); }
};

}  // namespace engine
