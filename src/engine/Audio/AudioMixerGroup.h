#pragma once

#include "engine/Core/EnumNames.h"

namespace engine {

// The mixer's groups: Sound, Voice and Music sit under Master. A source routed to Master is lowered by the
// master volume only.
enum class AudioMixerGroup : int { Master = 0, Sound = 1, Voice = 2, Music = 3 };
ENGINE_ENUM_NAMES(AudioMixerGroup, Master, Sound, Voice, Music)

}  // namespace engine
