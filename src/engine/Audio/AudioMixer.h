#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/Audio/AudioMixerGroup.h"

namespace engine {

// The game's mixer: Master with Sound, Voice and Music under it, each with an exposed volume in decibels
// ("MasterVolume", "SoundVolume", "VoiceVolume", "MusicVolume"; 0 dB at start). Values are kept within -80..20 dB;
// the gain is 10^(dB/20), and -80 dB is silence.
class AudioMixer {
public:
    static constexpr float MinDecibels = -80.0f;
    static constexpr float MaxDecibels = 20.0f;

    // False, with a warning, for a name that is not exposed.
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float* decibels) const;

    // The gain a source routed to `group` gets from the mixer: its group's gain times the master gain.
    float GroupGain(AudioMixerGroup group) const;
    static float DecibelsToGain(float decibels);

    // Told of every accepted write (name and stored value); the audio module forwards it to the recorder.
    void SetWriteListener(std::function<void(std::string_view, float)> listener) { _listener = std::move(listener); }

private:
    static int IndexOf(std::string_view name);

    std::array<float, 4> _decibels{};  // indexed by AudioMixerGroup
    std::function<void(std::string_view, float)> _listener;
};

}  // namespace engine
