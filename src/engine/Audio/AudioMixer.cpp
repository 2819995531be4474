/*
 * Keeps one decibel value per group and turns them into the linear gains sources multiply by.
 * SetFloat and GetFloat find the slot by name through kExposedNames, while GroupGain indexes the
 * same array by enum value, so the names must stay in the order of AudioMixerGroup.
 */
#include "engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Core/Log.h"

namespace engine {

namespace {
constexpr std::array<std::string_view, 4> kExposedNames = {"MasterVolume", "SoundVolume", "VoiceVolume", "MusicVolume"};
}

int AudioMixer::IndexOf(std::string_view name) {
    for (size_t i = 0; i < kExposedNames.size(); ++i) {
        if (kExposedNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Warning("AudioMixer.SetFloat: no exposed parameter \"" + std::string(name) + "\"");
        return false;
    }
    // The listener gets the clamped value too: writing 30 stores and reports 20.
    float stored = std::clamp(decibels, MinDecibels, MaxDecibels);
    _decibels[index] = stored;
    if (_listener) _listener(kExposedNames[index], stored);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float* decibels) const {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Warning("AudioMixer.GetFloat: no exposed parameter \"" + std::string(name) + "\"");
        return false;
    }
    if (decibels) *decibels = _decibels[index];
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // Without this case -80 dB would give a gain of 0.0001 instead of silence.
    if (decibels <= MinDecibels) return 0.0f;
    return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

float AudioMixer::GroupGain(AudioMixerGroup group) const {
    float master = DecibelsToGain(_decibels[static_cast<int>(AudioMixerGroup::Master)]);
    // Going on would apply the master gain twice. For the other groups the gains multiply: -20 dB
    // on both gives 0.1 * 0.1 = 0.01.
    if (group == AudioMixerGroup::Master) return master;
    return master * DecibelsToGain(_decibels[static_cast<int>(group)]);
}

}  // namespace engine
