#pragma once

#include <memory>
#include <string>

#include "engine/Audio/AudioPcm.h"

namespace engine {

// A named sound asset. Length is the length listed in the clip catalog (seconds at pitch 1): every backend times
// the clip by it, so a decoded file shorter than that is padded with silence and a longer one is cut.
// Samples are present only when a backend decoded the clip's file; without them the device plays a placeholder.
class AudioClip {
public:
    AudioClip(std::string name, float length, std::shared_ptr<const AudioPcm> samples = nullptr)
        : _name(std::move(name)), _length(length), _samples(std::move(samples)) {}

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    // Null for a placeholder clip.
    const std::shared_ptr<const AudioPcm>& Samples() const { return _samples; }

private:
    std::string _name;
    float _length;
    std::shared_ptr<const AudioPcm> _samples;
};

// Clips are shared: the clip library keeps every clip it loaded for the engine's life.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
