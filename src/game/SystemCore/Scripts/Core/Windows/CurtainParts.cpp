/*
 * Gives the curtains their audio: the lookup climbs from the window system to its root and asks
 * that for the audio system, while the two sound helpers do nothing when the audio system or the
 * source they need is absent. A missing root is an error; a missing sound is not.
 */
#include "game/SystemCore/Scripts/Core/Windows/CurtainParts.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IVoiceSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

namespace game {

AudioSystemProvider& CurtainAudioSystem(AbstarctSystemProvider& system) {
    GamePlaySystemProvider* root = system.Provider();
    if (!root) throw std::logic_error("The curtain's window system has no root");
    return root->GetSystem<AudioSystemProvider>();
}

void PlayDoorSound(AudioSystemProvider* audio) {
    if (IAudioSourceProvider* effects = audio ? audio->Effects() : nullptr) {
        effects->PlayAudioSource(AudioKey::Door_garage_MainMenu, false, 0.5f);
    }
}

void StopVoice(AudioSystemProvider* audio) {
    if (IVoiceSourceProvider* voices = audio ? audio->Voices() : nullptr) voices->StopSourse();
}

}  // namespace game
