#pragma once

#include <cstdint>
#include <vector>

#include "engine/Audio/AudioSnapshot.h"

namespace engine {

// Our own mixer, run on the audio thread: renders the last pushed snapshot into interleaved stereo floats.
// Each voice keeps a playback cursor here, started from the snapshot's position the first time its id appears
// and dropped when a push no longer lists it. Pitch resamples linearly; gain changes ramp over one buffer so
// per-frame fades don't click. It never calls game code and allocates only when the voice count grows.
class AudioMixRenderer {
public:
    explicit AudioMixRenderer(int sampleRate) : _sampleRate(sampleRate) { _cursors.reserve(64); }

    // Writes `frames` stereo frames to `out` (2 x frames floats).
    void Render(const AudioSnapshot& snapshot, float* out, int frames);

private:
    struct Cursor {
        uint64_t id = 0;
        double position = 0;  // seconds into the clip
        float gain = 0;
        bool seen = false;
    };

    Cursor& CursorFor(const AudioSnapshotVoice& voice);
    void MixVoice(const AudioSnapshotVoice& voice, Cursor& cursor, float* out, int frames) const;
    static void SampleAt(const AudioSnapshotVoice& voice, double position, float& left, float& right);

    int _sampleRate;
    std::vector<Cursor> _cursors;
};

}  // namespace engine
