#pragma once

#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IVoiceSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SourceProviderBase.h"

namespace game {

// The wrapper of the voice source. Lines come from the audio system's voice list; the operations that take an
// AudioKey read the effect list, as on the effects wrapper.
class VoiceSourceProvider final : public IVoiceSourceProvider, private SourceProviderBase {
public:
    VoiceSourceProvider(AudioSourceComponent& sourceComponent, AudioSystemProvider& systemProvider)
        : SourceProviderBase(sourceComponent, systemProvider) {}

    void PlayAudioSource(VoiceKey key, bool isLoop, float volume = 0.5f) override;
    void StopSourse() override;
    void SetVolume(float volume = 0.5f) override;
    void SetLoop(bool isLoop) override;
    void SetMute(bool isMute) override;
    void SetPitch(float pitch) override;
    AudioSourceComponent* GetSouse() const override;

    float GetVolume() const;
    // The length in seconds of the key's line; 0 for an entry without a clip.
    float GetVoiceDuraction(VoiceKey key) const;
    void PlayAudioSource(bool isLoop = false, float volume = 0.5f);
    void PlayAudioSourceLoop(AudioKey key, float volume = 0.5f);
    void SetClip(AudioKey key);
    void PlayIfSilent(AudioKey key, float volume = 0.5f);
    void ClearClip();
};

}  // namespace game
