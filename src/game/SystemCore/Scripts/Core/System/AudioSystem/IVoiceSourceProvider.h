#pragma once

#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"

namespace game {

class AudioSourceComponent;

// What the game may do with the voice source.
class IVoiceSourceProvider {
public:
    virtual ~IVoiceSourceProvider() = default;

    // Stops the source, sets the volume (0 keeps it) and the loop flag, then plays the line once. Throws
    // std::out_of_range for a key without an entry, after the stop and the settings.
    virtual void PlayAudioSource(VoiceKey key, bool isLoop, float volume = 0.5f) = 0;
    // Cuts the sounding line and drops the lines still waiting for their delay or their fade.
    virtual void StopSourse() = 0;
    // 0 leaves the volume as it is.
    virtual void SetVolume(float volume = 0.5f) = 0;
    virtual void SetLoop(bool isLoop) = 0;
    virtual void SetMute(bool isMute) = 0;
    virtual void SetPitch(float pitch) = 0;
    // Null once the source component is destroyed. Valid within the current call.
    virtual AudioSourceComponent* GetSouse() const = 0;
};

}  // namespace game
