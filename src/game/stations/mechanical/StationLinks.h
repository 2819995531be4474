#pragma once

#include <string_view>

#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"

namespace game {

class AbstractModuleModel;
class AbstractSubModuleComponent;
class AudioSystemProvider;

// What a mechanical step reaches through its module (its parts use PartContext): the client car, the car's
// components and the game scene's audio system. Each lookup gives null while a link is missing (a module without
// a car, a part whose provider was never initialised). Pointers are valid within the current call.
struct StationLinks {
    // The module a part's provider was initialised with.
    static AbstractModuleModel* Module(const AbstractSubModuleComponent& part);
    static EntityBaseModel* Car(const AbstractModuleModel* module);
    // The car component registered under exactly T.
    template <class T>
    static T* CarComponent(const AbstractModuleModel* module) {
        EntityBaseModel* car = Car(module);
        return car ? car->GetEntityComponent<T>() : nullptr;
    }
    static AudioSystemProvider* Audio(const AbstractModuleModel* module);

    // A task's first-time voice: while the stored integer `flag` is 0 (or absent) the line plays once at volume 1
    // (muffling sound and music when `muffle`) and the flag is stored as 1. Without an audio system nothing is
    // played or stored. Returns whether the line played.
    static bool PlayFirstTimeVoice(AudioSystemProvider* audio, std::string_view flag, VoiceKey voice, bool muffle);
};

}  // namespace game
