#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Audio/AudioOperation.h"
#include "engine/Audio/AudioPcm.h"
#include "engine/Audio/AudioSnapshot.h"

namespace engine {

class AudioSource;

// Where the logical audio model goes once per frame. The model itself (positions, clip ends, IsPlaying) lives on
// the main thread and is the same for every backend; a backend only plays it, records it, or both.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes a sound file into device-rate samples; null when this backend plays nothing or cannot read it.
    virtual std::shared_ptr<const AudioPcm> Decode(const std::filesystem::path& file) = 0;
    // Called at the end of every frame with the voices sounding then.
    virtual void Push(std::shared_ptr<const AudioSnapshot> snapshot) = 0;
    // The application's pause: the device holds its position and outputs silence.
    virtual void SetPaused(bool paused) = 0;

    virtual void RecordOperation(const AudioSource& source, const AudioOperation& operation) = 0;
    virtual void RecordMixerWrite(const MixerParameterWrite& write) = 0;
};

}  // namespace engine
