#pragma once

#include <string_view>

#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/VoiceKey.h"

namespace game {

class AbstractModuleModel;
class AbstractSubModuleComponent;
class AudioSystemProvider;

// What a mechanical step or one of its parts reaches through its module: the client car, the car's components
// and the game scene's audio system. Each lookup gives null while a link is missing (a module without a car, a part
// whose provider was never initialised). Pointers are valid within the current call.
struct StationLinks {
    static AbstractModuleModel* Module(const AbstractSubModuleComponent& part);
    static EntityBaseModel* Car(const AbstractModuleModel* module);
    static EntityBaseModel* Car(const AbstractSubModuleComponent& part) { return Car(Module(part)); }
    // The car component registered under exactly T.
    template <class T>
    static T* CarComponent(const AbstractModuleModel* module) {
        EntityBaseModel* car = Car(module);
        return car ? car->GetEntityComponent<T>() : nullptr;
    }
    template <class T>
    static T* CarComponent(const AbstractSubModuleComponent& part) {
        return CarComponent<T>(Module(part));
    }
    static AudioSystemProvider* Audio(const AbstractModuleModel* module);
    static AudioSystemProvider* Audio(const AbstractSubModuleComponent& part) { return Audio(Module(part)); }

    // A task's first-time voice: while the stored integer `flag` is 0 (or absent) the line plays once at volume 1
    // (muffling sound and music when `muffle`) and the flag is stored as 1. Without an audio system nothing is
    // played or stored. Returns whether the line played.
    static bool PlayFirstTimeVoice(AudioSystemProvider* audio, std::string_view flag, VoiceKey voice, bool muffle);
};

}  // namespace game
