#pragma once

#include "engine/Audio/AudioClip.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioMusicType.h"

namespace game {

// One row of the music clip list: a key and its clip, which may be empty.
struct MusicModel {
    AudioMusicType Key{};
    engine::AudioClipPtr Clip;
};

}  // namespace game
