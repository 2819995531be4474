#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/EnumNames.h"

namespace engine {

enum class AudioOperationKind : int {
    Play = 0,
    PlayOneShot = 1,
    Stop = 2,
    Volume = 3,
    Loop = 4,
    Clip = 5,
    Mute = 6,
    Pitch = 7
};
ENGINE_ENUM_NAMES(AudioOperationKind, Play, PlayOneShot, Stop, Volume, Loop, Clip, Mute, Pitch)

// One call on an audio source, as the headless recorder keeps it. `clip` names the clip played once or set as
// the source's own clip (empty for none); `value` holds the volume, pitch, one-shot volume scale, or 0/1 for flags.
struct AudioOperation {
    int64_t frame = 0;
    AudioOperationKind kind = AudioOperationKind::Play;
    std::string clip;
    float value = 0;

    bool operator==(const AudioOperation&) const = default;
};

// One write of an exposed mixer parameter, in decibels as stored (clamped).
struct MixerParameterWrite {
    int64_t frame = 0;
    std::string name;
    float decibels = 0;

    bool operator==(const MixerParameterWrite&) const = default;
};

}  // namespace engine
