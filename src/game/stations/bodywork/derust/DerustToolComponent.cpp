/*
 * Supplies the grinder's side of the shared reveal-tool step: its sounds, its parts, its mask
 * point and its stain count. The base drives the task through the overrides here, while the
 * trigger reports each touched stain to OnStainTouched, which passes it to the base's count. The
 * parts are held weakly, and a missing trigger, car or audio source is skipped or replaced by a
 * fallback. A separate routine swaps the loop's clip for a moment.
 */
#include "game/stations/bodywork/derust/DerustToolComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IAudioSourceProvider.h"
#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"
#include "game/stations/mechanical/StationLinks.h"

namespace game {

namespace {

constexpr int kSparks = 50;
constexpr float kSecondClipTime = 0.5f;

RevealToolPolicy Grinder() {
    RevealToolPolicy policy;
    policy.Loop = AudioKey::grinding_machine_01_Derust;
    policy.LoopVolume = 0.2f;
    policy.VoicePref = "DerustVoice";
    policy.FirstLine = VoiceKey::murkosh_polish_tutor;
    policy.LaterLine = VoiceKey::murkosh_polish;
    policy.VoiceDelay = 0;
    policy.GuardCompletion = true;
    policy.CompleteOnClear = true;
    return policy;
}

// Does nothing when the module has no audio provider or the provider has no loop source.
void SetLoopClip(AbstractModuleModel* module, AudioKey clip) {
    AudioSystemProvider* audio = StationLinks::Audio(module);
    if (IAudioSourceProvider* loop = audio ? audio->Loop() : nullptr) loop->SetClip(clip);
}

}  // namespace

// The base takes the policy at construction; these two values are its fields and can still be
// changed on the built component.
DerustToolComponent::DerustToolComponent() : RevealToolComponent(Grinder()) {
    maskCreationRate = 0.04f;
    _completionThreshold = 0.85f;
}

void DerustToolComponent::Initialize(AbstractModuleModel* module) {
    RevealToolComponent::Initialize(module);
    // A clip change cut short leaves the flag false, so each new task starts again from the
    // default state.
    _clipIsDefault = true;
}

engine::Transform* DerustToolComponent::GetDerustToolTransform() const {
    SubDerustTool* grinder = _subDerustTool.Get();
    return grinder ? &grinder->GetTransform() : nullptr;
}

void DerustToolComponent::FetchParts(SubModuleProvider& parts) {
    _subDerustCollideActionController = parts.GetSubModuleComponent<SubDerustCollideActionController>();
    _subDerustTool = parts.GetSubModuleComponent<SubDerustTool>();
    _subDerustToolPulsatorComponent = parts.GetSubModuleComponent<SubDerustToolPulsatorComponent>();
    _subDerustToolHint = parts.GetSubModuleComponent<SubDerustToolHintComponent>();
}

void DerustToolComponent::HookTargets() {
    if (SubDerustCollideActionController* trigger = Trigger())
        trigger->OnCollideRustPoint.Add(this, &DerustToolComponent::OnStainTouched);
}

void DerustToolComponent::UnhookTargets() {
    // Clear empties the whole event, so a listener added by anyone else is dropped as well.
    if (SubDerustCollideActionController* trigger = Trigger()) trigger->OnCollideRustPoint.Clear();
}

void DerustToolComponent::SetTargetsActive(bool active) {
    if (SubDerustCollideActionController* trigger = Trigger()) trigger->SetActiveState(active);
}

// The count is read from the car's rust positions, not from the stains built on it; without a car
// or a calculator it is 0.
int DerustToolComponent::TargetCount() const {
    EntityBaseModel* car = Car();
    auto* calculator = car ? car->GetEntityComponent<ERustPointCalculatorComponent>() : nullptr;
    return calculator ? static_cast<int>(calculator->RustPoints.size()) : 0;
}

engine::Vec3 DerustToolComponent::MaskPoint() const {
    SubDerustCollideActionController* trigger = Trigger();
    // Without a trigger the masks fall at this component's own position.
    return trigger ? trigger->GetTransform().Position() : GetTransform().Position();
}

// The last stain needed ends the step inside CountTouch, so the station has moved on before its sparks fly.
void DerustToolComponent::OnStainTouched(SubRustPointComponent& stain) {
    // CountTouch may end the step, and what follows can destroy the stain. The weak reference is
    // therefore taken first and tested before the stain is faded.
    engine::WeakRef<SubRustPointComponent> touched = &stain;
    CountTouch();
    for (const auto& ref : _particles) {
        if (engine::ParticleSystem* sparks = ref.Get()) sparks->Emit(kSparks);
    }
    if (SubRustPointComponent* still = touched.Get()) still->SetActiveState(false);
}

// A call while the second clip plays stops the waiting routine and starts a fresh one: called at 0
// s and again at 0.3 s, the first clip returns at 0.8 s, not 0.5 s.
void DerustToolComponent::ChangeClipToTime() {
    if (!_clipIsDefault) {
        // An empty handle means there is no routine to stop, so the call is dropped.
        if (_waitAndSelectDefaultClip == engine::RoutineHandle{}) return;
        StopRoutine(_waitAndSelectDefaultClip);
    }
    _waitAndSelectDefaultClip = StartRoutine(WaitAndSelectDefaultClip());
}

engine::Routine DerustToolComponent::WaitAndSelectDefaultClip() {
    SetLoopClip(_module.Get(), AudioKey::grinding_machine_02_Derust);
    // Stays false through the wait. A routine stopped there never reaches the lines after it, so
    // the restarted one has to bring the first clip back.
    _clipIsDefault = false;
    co_await engine::WaitSeconds(kSecondClipTime);
    SetLoopClip(_module.Get(), AudioKey::grinding_machine_01_Derust);
    _clipIsDefault = true;
}

void DerustToolComponent::Clear() {
    // The base goes first, since its Clear may still run the completion; stopping the effects
    // afterwards also cuts an effect begun on that source meanwhile.
    RevealToolComponent::Clear();
    if (AudioSystemProvider* audio = StationLinks::Audio(_module.Get())) audio->StopSoundEffect(true);
}

}  // namespace game
