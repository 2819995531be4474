#pragma once

#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"

namespace game {

class AudioSystemProvider;
class IAudioSourceProvider;

// What a part reaches through the module its provider was initialised with: the game scene's audio system and
// the client car. Each lookup gives null while the part's provider, its module, the module's system or car is
// missing (a part built but not yet initialised, or after its module dropped the car). Pointers are valid within
// the current call.
struct PartContext {
    static AudioSystemProvider* Audio(const AbstractSubModuleComponent& part);
    // The audio system's loop source, once the system has initialised.
    static IAudioSourceProvider* Loop(const AbstractSubModuleComponent& part);
    static EntityBaseModel* Car(const AbstractSubModuleComponent& part);

    // The car component registered under exactly T.
    template <class T>
    static T* CarComponent(const AbstractSubModuleComponent& part) {
        EntityBaseModel* car = Car(part);
        return car ? car->GetEntityComponent<T>() : nullptr;
    }

    // The loop source plays `key` at `volume` and `pitch`; without an audio system nothing sounds.
    static void PlayLoop(const AbstractSubModuleComponent& part, AudioKey key, float volume, float pitch);
    static void StopLoop(const AbstractSubModuleComponent& part);
    static void SetLoopPitch(const AbstractSubModuleComponent& part, float pitch);
    static void StopEffects(const AbstractSubModuleComponent& part);
};

}  // namespace game
