/*
 * Runs the step as a chain of callbacks. StartModule finds the wheel and opens the window, and
 * OnOpen then brings in the chest and starts listening to the wheel. A release reports back as a
 * miss or a hit, and a hit leads through CompleteLogic and the chest's slide-out to OnChestOut,
 * which ends the step. The wheel is held weakly in _wheel from StartModule until Clear, so the
 * later callbacks look it up again.
 */
#include "game/stations/mechanical/wheel/DiscardWheelComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/kit/SubRemoveChestMoveComponent.h"
#include "game/stations/mechanical/kit/SubRemoveChestOpenComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWhellDragModel.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubDiscardWheelPulsarComponent.h"
#include "game/stations/mechanical/wheel/SubJackEndMoveComponent.h"
#include "game/stations/mechanical/wheel/WheelStepStart.h"

namespace game {

void DiscardWheelComponent::StartModule() {
    _audioSystem = StationLinks::Audio(Module());
    Play = true;
    bool chained = WheelStepStart::Played<RemovableWheelComponent>(Module()) != nullptr;
    // The dimmer and the window get the same flag, so both either carry on from the previous step
    // or start afresh together.
    WheelStepStart::SetDimmer(_subProvider.Get(), chained);
    WheelStepStart::ShowJackCopy(Module(), _subProvider.Get());
    auto* holder = CarPart<EDiscardWheelComponent>();
    EDiscardWhellDragModel* wheel = holder ? holder->EDiscardWhellDragModel.Get() : nullptr;
    _wheel = wheel;
    if (wheel) {
        wheel->GetGameObject().SetActive(true);
        // The wheel is visible while the window opens but cannot be grabbed yet; OnOpen switches
        // the collider on once the chest has been called in.
        wheel->SetCollider(false);
    }
    WheelStepStart::OpenWindow(CarPart<ERemovableWheelComponent>(), chained, Guarded(&DiscardWheelComponent::OnOpen));
}

void DiscardWheelComponent::OnOpen() {
    SetPulsar();
    SetGarbageMove(Guarded(&DiscardWheelComponent::VoiceBegine));
    SetOpenChest();
    EDiscardWhellDragModel* wheel = _wheel.Get();
    if (!wheel) return;
    wheel->SetCollider(true);
    // Each handler added here has its matching Remove in Clear. A new one needs its pair there
    // too, or it would stay hooked after the step.
    wheel->OnComplete.Add(this, &DiscardWheelComponent::CompleteLogic);
    wheel->OnCompleteStart.Add(this, &DiscardWheelComponent::WheelInChest);
    wheel->OnDragUpStart.Add(this, &DiscardWheelComponent::WheelMissed);
}

void DiscardWheelComponent::WheelInChest() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) {
        audio->PlaySupportVoice(1);
        audio->PlaySoundEffect(AudioKey::Barefoot_Metal_Engine, 0.5f);
    }
}

void DiscardWheelComponent::WheelMissed() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlayErrorVoice(1);
}

void DiscardWheelComponent::VoiceBegine() {
    StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "DiscardRemove", VoiceKey::murkosh_wheel_to_trash_tutor, true);
}

void DiscardWheelComponent::CompleteLogic() {
    // Runs from the wheel's own OnComplete. Listeners hear of the completion now, while
    // CompleteComponentLogic waits in OnChestOut until the chest has left.
    RaiseOnComplete();
    EndPulsar();
    EndGarbageMove(Guarded(&DiscardWheelComponent::OnChestOut));
}

// The next step starts inside CompleteComponentLogic, after this step's copy and dimming are gone.
void DiscardWheelComponent::OnChestOut() {
    if (auto* copy = Part<SubJackEndMoveComponent>()) copy->End();
    WheelStepStart::EndDimmer(_subProvider.Get(), false);
    CompleteComponentLogic();
}

void DiscardWheelComponent::SetPulsar() {
    if (auto* pulse = Part<SubDiscardWheelPulsarComponent>()) pulse->SetPulsar();
}

void DiscardWheelComponent::EndPulsar() {
    if (auto* pulse = Part<SubDiscardWheelPulsarComponent>()) pulse->EndPulsar();
}

void DiscardWheelComponent::SetGarbageMove(std::function<void()> onComplete) {
    if (auto* chest = Part<SubRemoveChestMoveComponent>()) chest->SetChestMove(std::move(onComplete));
}

void DiscardWheelComponent::EndGarbageMove(std::function<void()> onComplete) {
    // The end of the step hangs on this part: without it onComplete is dropped and OnChestOut does
    // not run.
    if (auto* chest = Part<SubRemoveChestMoveComponent>()) chest->EndMove(std::move(onComplete));
}

void DiscardWheelComponent::SetOpenChest() {
    if (auto* lid = Part<SubRemoveChestOpenComponent>()) lid->SetOpenClose();
}

void DiscardWheelComponent::Clear() {
    Play = false;
    HideContainer();
    if (EDiscardWhellDragModel* wheel = _wheel.Get()) {
        wheel->OnComplete.Remove(this, &DiscardWheelComponent::CompleteLogic);
        wheel->OnCompleteStart.Remove(this, &DiscardWheelComponent::WheelInChest);
        wheel->OnDragUpStart.Remove(this, &DiscardWheelComponent::WheelMissed);
    }
    // Comes after the handlers are removed, since the removal still needs the reference.
    _wheel.Reset();
    ClearParts();
}

}  // namespace game
