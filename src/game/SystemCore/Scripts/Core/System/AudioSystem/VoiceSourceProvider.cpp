/*
 * Plays voice lines and effect clips on the voice source. Lines found by VoiceKey sound once
 * through PlayOnce, while AudioKey clips become the source's own clip and start through
 * PlayOwnClip. Only StopSourse also reports to the audio system.
 */
#include "game/SystemCore/Scripts/Core/System/AudioSystem/VoiceSourceProvider.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"

namespace game {

void VoiceSourceProvider::PlayAudioSource(VoiceKey key, bool isLoop, float volume) {
    // Uses the base's stop, not StopSourse, which would report to the audio system and drop the
    // lines still waiting.
    StopSource();
    SetVolume(volume);
    SetLoop(isLoop);
    PlayOnce(_systemProvider->GetVoiceByName(key));
}

void VoiceSourceProvider::StopSourse() {
    StopSource();
    _systemProvider->SourceStopped(AudioSourceType::Voice);
}

void VoiceSourceProvider::SetVolume(float volume) {
    if (volume != 0) ApplyVolume(volume);
}

void VoiceSourceProvider::SetLoop(bool isLoop) {
    ApplyLoop(isLoop);
}

void VoiceSourceProvider::SetMute(bool isMute) {
    ApplyMute(isMute);
}

void VoiceSourceProvider::SetPitch(float pitch) {
    ApplyPitch(pitch);
}

AudioSourceComponent* VoiceSourceProvider::GetSouse() const {
    return _sourceComponent.Get();
}

float VoiceSourceProvider::GetVolume() const {
    return SourceVolume();
}

float VoiceSourceProvider::GetVoiceDuraction(VoiceKey key) const {
    engine::AudioClipPtr clip = _systemProvider->GetVoiceByName(key);
    return clip ? clip->Length() : 0.0f;
}

// Starts whatever clip the source already owns, without stopping it first.
void VoiceSourceProvider::PlayAudioSource(bool isLoop, float volume) {
    SetVolume(volume);
    SetLoop(isLoop);
    PlayOwnClip();
}

void VoiceSourceProvider::PlayAudioSourceLoop(AudioKey key, float volume) {
    SetVolume(volume);
    SetLoop(true);
    // An entry without a clip leaves the previous own clip in place, and that one then plays.
    SetClip(key);
    PlayOwnClip();
}

void VoiceSourceProvider::SetClip(AudioKey key) {
    SetOwnClip(_systemProvider->GetAudioByName(key));
}

void VoiceSourceProvider::PlayIfSilent(AudioKey key, float volume) {
    // While something plays, neither volume nor clip is touched.
    if (IsSourcePlaying()) return;
    SetVolume(volume);
    SetClip(key);
    PlayOwnClip();
}

void VoiceSourceProvider::ClearClip() {
    RemoveOwnClip();
}

}  // namespace game
