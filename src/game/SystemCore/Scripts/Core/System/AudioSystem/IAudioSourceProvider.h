#pragma once

#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"

namespace game {

// What the game may do with the effects, loop and car-engine sources.
class IAudioSourceProvider {
public:
    virtual ~IAudioSourceProvider() = default;

    // Stops the source, sets the volume and the loop flag, then plays the key's clip once beside the source's own
    // clip. Throws std::out_of_range for a key without an entry, after the stop and the settings.
    virtual void PlayAudioSource(AudioKey key, bool isLoop, float volume = 0.5f) = 0;
    // Nothing while the source plays; otherwise makes the key's clip the source's own and plays it.
    virtual void PlayIfSilent(AudioKey key, float volume = 0.5f) = 0;
    // Cuts everything the source plays, clips played once included.
    virtual void StopSourse() = 0;
    virtual void SetVolume(float volume = 0.5f) = 0;
    virtual void SetLoop(bool isLoop) = 0;
    // A muted source plays on silently.
    virtual void SetMute(bool isMute) = 0;
    virtual void SetPitch(float pitch) = 0;
    // Makes the key's clip the source's own without playing it; an entry without a clip keeps the old one.
    virtual void SetClip(AudioKey key) = 0;
    virtual float GetVolume() const = 0;
};

}  // namespace game
