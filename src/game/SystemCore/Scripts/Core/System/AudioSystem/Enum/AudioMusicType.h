#pragma once

#include "engine/Core/EnumNames.h"

namespace game {

// The music tracks.
enum class AudioMusicType : int {
    MainMenuMusic = 0,
};
ENGINE_ENUM_NAMES(AudioMusicType, MainMenuMusic)

}  // namespace game
