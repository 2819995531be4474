/*
 * Plays sounds on one source and tells the audio system when they start and stop; the system also
 * turns a key into its clip. One play method hands the clip to PlayOnce, while the others play the
 * source's own clip, which SetClip stores.
 */
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceProvider.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"

namespace game {

void AudioSourceProvider::ReportPlay() const {
    _systemProvider->SourcePlaying(Type());
}

void AudioSourceProvider::PlayAudioSource(AudioKey key, bool isLoop, float volume) {
    ReportPlay();
    // Not StopSourse: replacing a sound sends the system no stop report.
    StopSource();
    SetVolume(volume);
    SetLoop(isLoop);
    PlayOnce(_systemProvider->GetAudioByName(key));
}

void AudioSourceProvider::PlayIfSilent(AudioKey key, float volume) {
    // Leaves before the report and the volume change, so a sound already playing is not disturbed.
    if (IsSourcePlaying()) return;
    ReportPlay();
    SetVolume(volume);
    // The loop flag is not set here, unlike in the other play methods.
    SetClip(key);
    PlayOwnClip();
}

void AudioSourceProvider::StopSourse() {
    StopSource();
    _systemProvider->SourceStopped(Type());
}

void AudioSourceProvider::SetVolume(float volume) {
    ApplyVolume(volume);
}

void AudioSourceProvider::SetLoop(bool isLoop) {
    ApplyLoop(isLoop);
}

void AudioSourceProvider::SetMute(bool isMute) {
    ApplyMute(isMute);
}

void AudioSourceProvider::SetPitch(float pitch) {
    ApplyPitch(pitch);
}

void AudioSourceProvider::SetClip(AudioKey key) {
    SetOwnClip(_systemProvider->GetAudioByName(key));
}

float AudioSourceProvider::GetVolume() const {
    return SourceVolume();
}

// Takes no key: it plays the own clip, so SetClip comes first.
void AudioSourceProvider::PlayAudioSource(bool isLoop, float volume) {
    ReportPlay();
    SetVolume(volume);
    SetLoop(isLoop);
    PlayOwnClip();
}

void AudioSourceProvider::PlayAudioSourceLoop(AudioKey key, float volume) {
    ReportPlay();
    SetVolume(volume);
    SetLoop(true);
    SetClip(key);
    PlayOwnClip();
}

void AudioSourceProvider::ClearClip() {
    RemoveOwnClip();
}

void AudioSourceProvider::SetVolumeForFade(float volume) {
    ApplyVolume(volume);
}

}  // namespace game
