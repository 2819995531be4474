/*
 * Each lookup walks from the part to its provider and module, then on to the audio system or the
 * car, and a missing link ends the walk with null or a silent no-op. Nothing is cached, so each
 * call sees the module the provider holds at that moment. Loop and the sound calls build on Audio,
 * while Car branches off at the module.
 */
#include "game/stations/tools/PartContext.h"

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

namespace game {

namespace {

AbstractModuleModel* ModuleOf(const AbstractSubModuleComponent& part) {
    SubModuleProvider* provider = part._subProvider.Get();
    return provider ? provider->Module() : nullptr;
}

}  // namespace

AudioSystemProvider* PartContext::Audio(const AbstractSubModuleComponent& part) {
    AbstractModuleModel* module = ModuleOf(part);
    AbstarctSystemProvider* system = module ? module->System.Get() : nullptr;
    GamePlaySystemProvider* root = system ? system->Provider() : nullptr;
    // GetSystem gives a reference, so the root is the last link tested for null here.
    return root ? &root->GetSystem<AudioSystemProvider>() : nullptr;
}

IAudioSourceProvider* PartContext::Loop(const AbstractSubModuleComponent& part) {
    AudioSystemProvider* audio = Audio(part);
    return audio ? audio->Loop() : nullptr;
}

EntityBaseModel* PartContext::Car(const AbstractSubModuleComponent& part) {
    AbstractModuleModel* module = ModuleOf(part);
    // The cast gives null for an absent model and equally for a model that is not an
    // EntityBaseModel.
    return module ? dynamic_cast<EntityBaseModel*>(module->Model.Get()) : nullptr;
}

void PartContext::PlayLoop(const AbstractSubModuleComponent& part, AudioKey key, float volume, float pitch) {
    if (AudioSystemProvider* audio = Audio(part)) audio->PlaySoundLoop(key, volume, pitch);
}

// No key is passed: this stops the audio system's loop source itself, whichever part started the
// sound.
void PartContext::StopLoop(const AbstractSubModuleComponent& part) {
    if (IAudioSourceProvider* loop = Loop(part)) loop->StopSourse();
}

void PartContext::SetLoopPitch(const AbstractSubModuleComponent& part, float pitch) {
    if (IAudioSourceProvider* loop = Loop(part)) loop->SetPitch(pitch);
}

void PartContext::StopEffects(const AbstractSubModuleComponent& part) {
    if (AudioSystemProvider* audio = Audio(part)) audio->StopSoundEffect(false);
}

}  // namespace game
