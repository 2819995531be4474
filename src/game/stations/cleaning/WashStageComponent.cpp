/*
 * Carries the lifecycle the wash stages share. Initialize hands the module to the stage's parts
 * and has to come first, since Module() throws without it. BeginStage then marks the run and
 * fetches the audio, CompleteComponentLogic ends the step, and Clear undoes the run. The container
 * and the part registry are held weakly and passed over when they do not resolve.
 */
#include "game/stations/cleaning/WashStageComponent.h"

#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"

namespace game {

void WashStageComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Initialize(module);
}

void WashStageComponent::SetParentSetting(const EParentElementModel* element) {
    if (element) ParentContainer = element->ParentObject;
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(true);
}

void WashStageComponent::CompleteComponentLogic() {
    // Hidden before the module moves on: the next step may show this same container, and hiding it
    // afterwards would blank that step.
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(false);
    Module().CompleteComponents();
}

void WashStageComponent::Clear() {
    Play = false;
    if (engine::GameObject* container = ParentContainer.Get()) container->SetActive(false);
    ClearTargets();
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Clear();
}

void WashStageComponent::BeginStage() {
    Play = true;
    FetchAudio();
}

void WashStageComponent::FetchAudio() {
    _audioSystem = &StageAudio(Module());
}

void WashStageComponent::VoiceBegine(const std::string& key, VoiceKey line) {
    if (engine::PlayerPrefs::GetInt(key, 0) != 0) return;
    if (AudioSystemProvider* audio = Audio()) audio->PlayRandomVoice({line}, true, 1);
    // Written even when no audio system was there to play the line, so the hint is not tried
    // again.
    engine::PlayerPrefs::SetInt(key, 1);
}

AudioSystemProvider* WashStageComponent::Audio() const {
    return _audioSystem.Get();
}

AbstractModuleModel& WashStageComponent::Module() const {
    AbstractModuleModel* module = _module.Get();
    if (!module) throw std::logic_error(GetGameObject().Name() + " was not initialised with a station");
    return *module;
}

}  // namespace game
