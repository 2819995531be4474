/*
 * Applies the scene's loop flag and volume to the audio source, then logs its role.
 */
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"

namespace game {

void AudioSourceComponent::InitializedSource() {
    if (engine::AudioSource* source = Source()) {
        source->SetLoop(_isLoop);
        source->SetVolume(_volume);
    }
    // Written whether or not a source is set.
    engine::Log::Info("==============================");
    engine::Log::Info(engine::Format("Source {0} is ready ", engine::EnumName(_type)));
}

}  // namespace game
