/*
 * Walks from a part to its module, and from a module to its car or audio system, testing each link
 * before following it. PlayFirstTimeVoice takes the audio system found this way and remembers in
 * PlayerPrefs that a line was played.
 */
#include "game/stations/mechanical/StationLinks.h"

#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

namespace game {

AbstractModuleModel* StationLinks::Module(const AbstractSubModuleComponent& part) {
    SubModuleProvider* provider = part._subProvider.Get();
    return provider ? provider->Module() : nullptr;
}

EntityBaseModel* StationLinks::Car(const AbstractModuleModel* module) {
    // The cast also gives null for a model that is not an EntityBaseModel, so callers see the same
    // result as for no model.
    return module ? dynamic_cast<EntityBaseModel*>(module->Model.Get()) : nullptr;
}

AudioSystemProvider* StationLinks::Audio(const AbstractModuleModel* module) {
    AbstarctSystemProvider* system = module ? module->System.Get() : nullptr;
    GamePlaySystemProvider* root = system ? system->Provider() : nullptr;
    return root ? &root->GetSystem<AudioSystemProvider>() : nullptr;
}

bool StationLinks::PlayFirstTimeVoice(AudioSystemProvider* audio, std::string_view flag, VoiceKey voice, bool muffle) {
    if (!audio || engine::PlayerPrefs::GetInt(flag, 0) != 0) return false;
    audio->PlayRandomVoice({voice}, muffle, 1);
    // The flag is stored as soon as the line is requested, so a second call returns false even
    // while the voice is still sounding.
    engine::PlayerPrefs::SetInt(flag, 1);
    return true;
}

}  // namespace game
