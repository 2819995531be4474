/*
 * Runs the step in which the child drags the new wheel from a conveyor to the car. StartModule
 * borrows the wheel from the car's holder and puts it hidden on the conveyor's row; then the
 * window's opening, the conveyor's arrival and the row's slide each start the next stage by
 * callback. The wheel's OnComplete ends the step, which returns the wheel to its first parent
 * before the next step begins. _wheel is set only while the wheel is borrowed, and both it and the
 * parts may be absent, so each use checks for null.
 */
#include "game/stations/mechanical/wheel/NewWheelComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/kit/SubWheelConveyorAnimationComponent.h"
#include "game/stations/mechanical/kit/SubWheelConveyorMoveComponent.h"
#include "game/stations/mechanical/kit/SubWheelMoveGridLineComponent.h"
#include "game/stations/mechanical/kit/SubWheelResizeComponent.h"
#include "game/stations/mechanical/wheel/DiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ENewWheelDragComponent.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubJackEndMoveComponent.h"
#include "game/stations/mechanical/wheel/SubPulsarNewWheelComponent.h"
#include "game/stations/mechanical/wheel/SubRandomBoltWheelComponent.h"
#include "game/stations/mechanical/wheel/SubWheelTargetFadeComponent.h"
#include "game/stations/mechanical/wheel/WheelStepStart.h"

namespace game {

void NewWheelComponent::Initialize(AbstractModuleModel* module) {
    StationStepComponent::Initialize(module);
    // Looked up once and kept for the sound and voice cues.
    _audioSystem = StationLinks::Audio(module);
}

void NewWheelComponent::StartModule() {
    Play = true;
    // True when either of the two earlier wheel steps was played. The dimmer and the window both
    // take it, so they start in a way that fits what is already on screen.
    bool chained = WheelStepStart::Played<DiscardWheelComponent>(Module()) ||
                   WheelStepStart::Played<RemovableWheelComponent>(Module());
    WheelStepStart::SetDimmer(_subProvider.Get(), chained);
    if (auto* shuffle = Part<SubRandomBoltWheelComponent>()) shuffle->SetRandomBolt();
    WheelStepStart::ShowJackCopy(Module(), _subProvider.Get());
    auto* holder = CarPart<EDiscardWheelComponent>();
    ENewWheelDragComponent* wheel = holder ? holder->ENewWheelDragComponent.Get() : nullptr;
    _wheel = wheel;
    // The home parent is remembered before the wheel is moved, because SendWheelHome needs it
    // later.
    _trans = holder ? holder->StartParent : nullptr;
    if (wheel) {
        // The wheel stays hidden until OnArrived and untouchable until OnRow, so it can't be
        // grabbed while the conveyor is still moving.
        wheel->GetGameObject().SetActive(false);
        wheel->SetCollider(false);
        wheel->GetTransform().SetParent(_content.Get(), false);
        // Zeroed after the change of parent, so that the zero is measured from the row and not
        // from the window.
        wheel->GetTransform().SetLocalPosition({});
        // Reads _wheel, so it must come after that is set.
        ResizeItem();
    }
    WheelStepStart::OpenWindow(CarPart<ERemovableWheelComponent>(), chained, Guarded(&NewWheelComponent::OnOpen));
    if (wheel) Hook(*wheel);
}

// Connects the sound and voice cues only. OnComplete is left out and added in OnRow, when the
// wheel can first be dragged.
void NewWheelComponent::Hook(ENewWheelDragComponent& wheel) {
    wheel.OnDragDown.Add(this, &NewWheelComponent::PickedUp);
    wheel.OnError.Add(this, &NewWheelComponent::Missed);
    wheel.OnEnd.Add(this, &NewWheelComponent::Landed);
    wheel.OnCorrectPosition.Add(this, &NewWheelComponent::OnTarget);
}

// Also removes OnComplete, which Hook does not add. If the step is cleared before OnRow, that
// handler was never there to remove.
void NewWheelComponent::Unhook(ENewWheelDragComponent& wheel) {
    wheel.OnDragDown.Remove(this, &NewWheelComponent::PickedUp);
    wheel.OnError.Remove(this, &NewWheelComponent::Missed);
    wheel.OnEnd.Remove(this, &NewWheelComponent::Landed);
    wheel.OnCorrectPosition.Remove(this, &NewWheelComponent::OnTarget);
    wheel.OnComplete.Remove(this, &NewWheelComponent::CompleteLogic);
}

void NewWheelComponent::PickedUp() {
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundEffect(AudioKey::metal_small_movement_06_Engine, 0.5f);
}

void NewWheelComponent::Missed() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) {
        audio->PlaySoundEffect(AudioKey::Error_Engine, 0.5f);
        audio->PlayErrorVoice(1);
    }
}

// Plays a sound and nothing more; the step moves on from OnComplete, not from here.
void NewWheelComponent::Landed() {
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundEffect(AudioKey::footstep_metal_high_walk_03, 1);
}

void NewWheelComponent::OnTarget() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySupportVoice(1);
}

void NewWheelComponent::OnOpen() {
    SetConveyorMove(Guarded(&NewWheelComponent::OnArrived));
}

// The wheel appears once the conveyor is in place, then the belt runs while the row carries the
// wheel in.
void NewWheelComponent::OnArrived() {
    if (ENewWheelDragComponent* wheel = _wheel.Get()) wheel->GetGameObject().SetActive(true);
    SetConveyorAnimation();
    SetGridLine(Guarded(&NewWheelComponent::OnRow));
}

// The row has come to rest, so the wheel becomes draggable here, and the hints (voice, outline
// blink and pulse) begin together with it.
void NewWheelComponent::OnRow() {
    VoiceBegine();
    ENewWheelDragComponent* wheel = _wheel.Get();
    if (wheel) wheel->SetCollider(true);
    SetTargetFade();
    SetPulsar();
    if (wheel) wheel->OnComplete.Add(this, &NewWheelComponent::CompleteLogic);
}

void NewWheelComponent::VoiceBegine() {
    StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "NewRemove", VoiceKey::murkosh_new_wheel_tutor, true);
}

// The next step starts inside CompleteComponentLogic.
void NewWheelComponent::CompleteLogic() {
    // Everything borrowed or running is wound up before that last call, so the next step finds the
    // wheel back under its own parent. This runs inside the wheel's OnComplete while SendWheelHome
    // removes this very handler, so the event has to allow removal during a call.
    RaiseOnComplete();
    if (auto* copy = Part<SubJackEndMoveComponent>()) copy->Clear();
    WheelStepStart::EndDimmer(_subProvider.Get(), false);
    EndPulsar();
    SendWheelHome();
    EndConveyorMove(false);
    CompleteComponentLogic();
}

// Forgets the wheel before doing anything else, which makes a second call harmless: Clear after a
// finished step finds _wheel empty and returns at once.
void NewWheelComponent::SendWheelHome() {
    ENewWheelDragComponent* wheel = _wheel.Get();
    _wheel.Reset();
    if (!wheel) return;
    Unhook(*wheel);
    wheel->GetTransform().SetParent(_trans.Get(), true);
    wheel->GetGameObject().SetActive(false);
}

void NewWheelComponent::ResizeItem() {
    auto* resize = Part<SubWheelResizeComponent>();
    ENewWheelDragComponent* wheel = _wheel.Get();
    if (resize && wheel) resize->ReSizeItems(wheel->RenderSprite(), wheel->GetGameObject());
}

// The callback is handed to the slide part. With no such part it is dropped, not called, so the
// next stage depends on the part being there; SetGridLine works the same way.
void NewWheelComponent::SetConveyorMove(std::function<void()> onComplete) {
    if (auto* conveyor = Part<SubWheelConveyorMoveComponent>()) conveyor->SetMove(std::move(onComplete), false);
}

void NewWheelComponent::EndConveyorMove(bool enable) {
    // The callback is empty because nothing here waits for the conveyor to finish leaving.
    if (auto* conveyor = Part<SubWheelConveyorMoveComponent>()) conveyor->EndMove(enable, {});
}

void NewWheelComponent::SetGridLine(std::function<void()> onComplete) {
    if (auto* row = Part<SubWheelMoveGridLineComponent>()) row->MoveGridLine(std::move(onComplete));
}

void NewWheelComponent::SetConveyorAnimation() {
    WheelStepStart::RunConveyorBelt(_audioSystem.Get(), _subProvider.Get());
}

void NewWheelComponent::SetPulsar() {
    if (auto* pulse = Part<SubPulsarNewWheelComponent>()) pulse->SetPulsar();
}

void NewWheelComponent::EndPulsar() {
    if (auto* pulse = Part<SubPulsarNewWheelComponent>()) pulse->EndPulsar();
}

void NewWheelComponent::SetTargetFade() {
    if (auto* outline = Part<SubWheelTargetFadeComponent>()) outline->SetFadeTarget();
}

// May come at any stage, even in mid-drag: the wheel is unhooked and returned before the parts are
// cleared.
void NewWheelComponent::Clear() {
    Play = false;
    HideContainer();
    SendWheelHome();
    ClearParts();
}

}  // namespace game
