/*
 * Plays looped music by driving the base's guarded source operations in a fixed order, with the
 * track looked up only after the old one has stopped.
 */
#include "game/SystemCore/Scripts/Core/System/AudioSystem/MusicSourceProvider.h"

#include "engine/Core/Log.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"

namespace game {

void MusicSourceProvider::PlayMusic(AudioMusicType key, float volume) {
    StopSource();
    SetVolume(volume);
    // A key without an entry throws here, when the source is already stopped and the new volume
    // set.
    engine::AudioClipPtr clip = _systemProvider->GetMusicByName(key);
    if (!clip) {
        engine::Log::Info("Clip dont find");
        return;
    }
    SetLoop(true);
    SetOwnClip(clip);
    PlayOwnClip();
}

void MusicSourceProvider::StopSourse() {
    StopSource();
}

void MusicSourceProvider::SetVolume(float volume) {
    // Calling with 0 does not silence the music; SetMute does.
    if (volume != 0) ApplyVolume(volume);
}

void MusicSourceProvider::SetLoop(bool isLoop) {
    ApplyLoop(isLoop);
}

void MusicSourceProvider::SetMute(bool isMute) {
    ApplyMute(isMute);
}

void MusicSourceProvider::SetPitch(float pitch) {
    ApplyPitch(pitch);
}

float MusicSourceProvider::GetVolume() const {
    return SourceVolume();
}

}  // namespace game
