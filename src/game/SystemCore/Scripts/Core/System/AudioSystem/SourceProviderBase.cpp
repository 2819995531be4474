/*
 * Forwards plain operations to an engine source that may vanish between calls. Each operation
 * fetches the source afresh through the weak component reference and skips the engine call when it
 * is gone, so the wrappers need no checks of their own. Clips take two paths: PlayOnce sounds one
 * beside the source's own clip, while SetOwnClip stores one that PlayOwnClip later starts.
 */
#include "game/SystemCore/Scripts/Core/System/AudioSystem/SourceProviderBase.h"

#include "engine/Core/Log.h"

namespace game {

engine::AudioSource* SourceProviderBase::Source() const {
    AudioSourceComponent* component = _sourceComponent.Get();
    return component ? component->Source() : nullptr;
}

AudioSourceType SourceProviderBase::Type() const {
    AudioSourceComponent* component = _sourceComponent.Get();
    // A lost component answers with the one role the audio system does not wrap, so it cannot pass
    // for a live voice or music source.
    return component ? component->Type() : AudioSourceType::MusicFade;
}

bool SourceProviderBase::IsSourcePlaying() const {
    engine::AudioSource* source = Source();
    return source && source->IsPlaying();
}

void SourceProviderBase::StopSource() const {
    if (engine::AudioSource* source = Source()) source->Stop();
}

void SourceProviderBase::ApplyVolume(float volume) const {
    if (engine::AudioSource* source = Source()) source->SetVolume(volume);
}

float SourceProviderBase::SourceVolume() const {
    engine::AudioSource* source = Source();
    // 0 can mean a silent source or a lost one.
    return source ? source->Volume() : 0.0f;
}

void SourceProviderBase::ApplyLoop(bool isLoop) const {
    if (engine::AudioSource* source = Source()) source->SetLoop(isLoop);
}

void SourceProviderBase::ApplyMute(bool isMute) const {
    if (engine::AudioSource* source = Source()) source->SetMute(isMute);
}

void SourceProviderBase::ApplyPitch(float pitch) const {
    if (engine::AudioSource* source = Source()) source->SetPitch(pitch);
}

void SourceProviderBase::PlayOnce(const engine::AudioClipPtr& clip) const {
    if (!clip) {
        engine::Log::Info("Clip dont find");
        return;
    }
    if (engine::AudioSource* source = Source()) source->PlayOneShot(clip);
}

void SourceProviderBase::SetOwnClip(const engine::AudioClipPtr& clip) const {
    if (!clip) {
        engine::Log::Info("Clip dont find");
        return;
    }
    if (engine::AudioSource* source = Source()) source->SetClip(clip);
}

void SourceProviderBase::PlayOwnClip() const {
    if (engine::AudioSource* source = Source()) source->Play();
}

// Calls the engine directly because SetOwnClip refuses an empty clip.
void SourceProviderBase::RemoveOwnClip() const {
    if (engine::AudioSource* source = Source()) source->SetClip(nullptr);
}

}  // namespace game
