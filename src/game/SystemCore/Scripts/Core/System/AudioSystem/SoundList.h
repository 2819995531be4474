#pragma once

#include <map>
#include <vector>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Component.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioModel.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/MusicModel.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/VoiceModel.h"

namespace game {

// The clip lists of the audio system, authored as rows of key and clip and turned into one dictionary per key
// kind when the audio system starts.
class SoundList : public engine::Component {
public:
    // Scene values
    std::vector<AudioModel> _sounds;
    std::vector<MusicModel> _music;
    std::vector<VoiceModel> _voice;

    // Filled by Init. An entry may hold no clip.
    std::map<AudioKey, engine::AudioClipPtr> SoundsClip;
    std::map<AudioMusicType, engine::AudioClipPtr> MusicClip;
    std::map<VoiceKey, engine::AudioClipPtr> VoiceClip;

    // Adds the rows in list order: sounds, then music, then voices. A key listed twice throws
    // std::invalid_argument at its second row; the rows before it stay added.
    void Init();
};

}  // namespace game
