#pragma once

#include "engine/Audio/AudioClip.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"

namespace game {

// One row of the voice clip list: a key and its clip, which may be empty.
struct VoiceModel {
    VoiceKey Key{};
    engine::AudioClipPtr Clip;
};

}  // namespace game
