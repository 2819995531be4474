#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"

namespace game {

class AudioSystemProvider;

// What the three source wrappers share: the wrapped source component, the audio system that looks their clips
// up, and the plain operations on the engine source. Every operation does nothing once the source is gone.
class SourceProviderBase {
protected:
    SourceProviderBase(AudioSourceComponent& sourceComponent, AudioSystemProvider& systemProvider)
        : _sourceComponent(&sourceComponent), _systemProvider(&systemProvider) {}
    ~SourceProviderBase() = default;

    // Null once the source or its component is destroyed. Valid within the current call.
    engine::AudioSource* Source() const;
    AudioSourceType Type() const;

    bool IsSourcePlaying() const;
    // The stop that starts every play; unlike an explicit stop it leaves pending requests alone.
    void StopSource() const;
    void ApplyVolume(float volume) const;
    float SourceVolume() const;
    void ApplyLoop(bool isLoop) const;
    void ApplyMute(bool isMute) const;
    void ApplyPitch(float pitch) const;
    // Sounds `clip` once beside the source's own clip; an empty entry logs "Clip dont find" and plays nothing.
    void PlayOnce(const engine::AudioClipPtr& clip) const;
    // Makes `clip` the source's own; an empty entry logs "Clip dont find" and the source keeps its clip.
    void SetOwnClip(const engine::AudioClipPtr& clip) const;
    void PlayOwnClip() const;
    void RemoveOwnClip() const;

    engine::WeakRef<AudioSourceComponent> _sourceComponent;
    // The audio system owns its wrappers, so it outlives this one.
    AudioSystemProvider* _systemProvider;
};

}  // namespace game
