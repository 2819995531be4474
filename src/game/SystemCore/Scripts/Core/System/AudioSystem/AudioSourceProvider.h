#pragma once

#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SourceProviderBase.h"

namespace game {

// The wrapper of the effects, loop and car-engine sources. Clips come from the audio system's effect list. Every
// play and every explicit stop is reported to the audio system, which ends a loop fade on a new loop play and
// drops pending clip sequences when the loop source is stopped.
class AudioSourceProvider final : public IAudioSourceProvider, private SourceProviderBase {
public:
    AudioSourceProvider(AudioSourceComponent& sourceComponent, AudioSystemProvider& systemProvider)
        : SourceProviderBase(sourceComponent, systemProvider) {}

    void PlayAudioSource(AudioKey key, bool isLoop, float volume = 0.5f) override;
    void PlayIfSilent(AudioKey key, float volume = 0.5f) override;
    void StopSourse() override;
    // 0 included.
    void SetVolume(float volume = 0.5f) override;
    void SetLoop(bool isLoop) override;
    void SetMute(bool isMute) override;
    void SetPitch(float pitch) override;
    void SetClip(AudioKey key) override;
    float GetVolume() const override;

    // Sets the volume and the loop flag and plays the source's own clip.
    void PlayAudioSource(bool isLoop = false, float volume = 0.5f);
    // Makes the key's clip the source's own and plays it looped.
    void PlayAudioSourceLoop(AudioKey key, float volume = 0.5f);
    // The source has no own clip any more.
    void ClearClip();
    void SetVolumeForFade(float volume);

private:
    void ReportPlay() const;
};

}  // namespace game
