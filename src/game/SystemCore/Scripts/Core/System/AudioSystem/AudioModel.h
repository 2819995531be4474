#pragma once

#include "engine/Audio/AudioClip.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"

namespace game {

// One row of the effect, loop or engine clip list: a key and its clip, which may be empty.
struct AudioModel {
    AudioKey Key{};
    engine::AudioClipPtr Clip;
};

}  // namespace game
