#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The role an audio source plays. MusicFade is accepted on a source but the audio system does not wrap it.
enum class AudioSourceType : int {
    Voice = 0,
    Effects = 1,
    Music = 2,
    MusicFade = 3,
    Loop = 4,
    CarEngine = 5,
};
ENGINE_ENUM_NAMES(AudioSourceType, Voice, Effects, Music, MusicFade, Loop, CarEngine)

}  // namespace game
