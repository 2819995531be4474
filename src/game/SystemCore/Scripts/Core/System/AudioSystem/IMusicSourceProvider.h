#pragma once

#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioMusicType.h"

namespace game {

// What the game may do with the music source.
class IMusicSourceProvider {
public:
    virtual ~IMusicSourceProvider() = default;

    // Stops the source, sets the volume (0 keeps it) and plays the track looped as the source's own clip; an
    // entry without a clip leaves the source stopped. Throws std::out_of_range for a key without an entry.
    virtual void PlayMusic(AudioMusicType key, float volume = 0.5f) = 0;
    virtual void StopSourse() = 0;
    // 0 leaves the volume as it is.
    virtual void SetVolume(float volume = 0.5f) = 0;
    virtual void SetLoop(bool isLoop) = 0;
    virtual void SetMute(bool isMute) = 0;
    virtual void SetPitch(float pitch) = 0;
};

}  // namespace game
