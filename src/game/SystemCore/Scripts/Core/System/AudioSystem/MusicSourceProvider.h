#pragma once

#include "game/SystemCore/Scripts/Core/System/AudioSystem/IMusicSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SourceProviderBase.h"

namespace game {

// The wrapper of the music source. Tracks come from the audio system's music list.
class MusicSourceProvider final : public IMusicSourceProvider, private SourceProviderBase {
public:
    MusicSourceProvider(AudioSourceComponent& sourceComponent, AudioSystemProvider& systemProvider)
        : SourceProviderBase(sourceComponent, systemProvider) {}

    void PlayMusic(AudioMusicType key, float volume = 0.5f) override;
    void StopSourse() override;
    void SetVolume(float volume = 0.5f) override;
    void SetLoop(bool isLoop) override;
    void SetMute(bool isMute) override;
    void SetPitch(float pitch) override;

    float GetVolume() const;
};

}  // namespace game
