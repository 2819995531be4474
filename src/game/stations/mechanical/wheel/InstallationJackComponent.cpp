/*
 * Runs the jack task as a chain of parts found through _subProvider, where one part's callback
 * starts the next stage. StartComponent rolls the jack in, and the roll's callbacks start the
 * dragging and the dimming. A finished stage arrives at CompleteComponentLogic, which counts
 * _count down and either starts the pumping or ends the step. EndStep slides the car's view away
 * and moves the module on, while Clear drops the subscriptions and kills that slide.
 */
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableJackComponent.h"
#include "game/stations/mechanical/wheel/SubJackPulsarComponent.h"
#include "game/stations/mechanical/wheel/SubJackUpComponent.h"
#include "game/stations/mechanical/wheel/SubMoveJackComponent.h"
#include "game/stations/mechanical/wheel/SubTapToPumpJackComponent.h"
#include "game/stations/mechanical/wheel/SubWheelAnimationJackComponent.h"

namespace game {

template <class T>
T* InstallationJackComponent::Part() const {
    // Looked up anew at each call and null when the provider or the part is missing, so callers
    // have to check the result.
    SubModuleProvider* provider = _subProvider.Get();
    return provider ? provider->GetSubModuleComponent<T>() : nullptr;
}

void InstallationJackComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Initialize(module);
    // A roll part set in the scene wins; the provider is asked only when there is none.
    if (!_jackMovable.Get()) _jackMovable = Part<SubMoveJackComponent>();
    _count = _countStage;
    EntityBaseModel* car = StationLinks::Car(module);
    if (!car) return;
    _entity = &car->GetTransform();
    auto* views = car->GetEntityComponent<ESelectChangeItem>();
    // Without a car or this view the frame references are not set here, and EndStep leaves out the
    // slide when _frame is empty.
    if (ESelectChangeModel* view = views ? views->GetModel(ModuleType::RemoveModule) : nullptr) {
        _frameParent = &view->GetTransform();
        _frame = view->Frame;
    }
}

void InstallationJackComponent::StartComponent() {
    Play = true;
    _audioSystem = StationLinks::Audio(_module.Get());
    // The roll part keeps these callbacks and may call them late, so they hold the step weakly and
    // do nothing once it is gone.
    engine::WeakRef<InstallationJackComponent> self = this;
    if (SubMoveJackComponent* roll = _jackMovable.Get()) {
        roll->Move(
            [self] {
                if (InstallationJackComponent* step = self.Get()) step->UseDraggableComponent();
            },
            [self] {
                InstallationJackComponent* step = self.Get();
                if (SubBGFadeComponent* dimmer = step ? step->Part<SubBGFadeComponent>() : nullptr) dimmer->SetBG();
            });
    }
    if (auto* wheels = Part<SubWheelAnimationJackComponent>()) wheels->StartMove();
}

void InstallationJackComponent::UseDraggableComponent() {
    VoiceBegine(0);
    if (auto* pulse = Part<SubJackPulsarComponent>()) pulse->SetPulsar();
    SubDraggableJackComponent* jack = GetJack();
    if (!jack) return;
    jack->StartSubComponent();
    // Clear removes exactly these two listeners; one added here needs its removal there too.
    jack->OnComplete.Add(this, &InstallationJackComponent::CompleteComponentLogic);
    jack->OnDragDown.Add(this, &InstallationJackComponent::EndMove);
}

void InstallationJackComponent::CompleteComponentLogic() {
    // With _countStage 2, the first call sees 2, leaves 1 and starts the pumping; the second sees
    // 1, leaves 0 and ends the step. The count must start at 1 or more, because the end is found
    // by meeting 1 exactly.
    if (_count-- == 1) {
        EndStep();
        return;
    }
    if (AudioSystemProvider* audio = _audioSystem.Get()) {
        audio->PlaySoundEffect(AudioKey::metal_small_movement_06_Engine, 0.5f);
    }
    UsePumpJackComponent();
}

void InstallationJackComponent::UsePumpJackComponent() {
    VoiceBegine(1);
    // The two parts call each other: a pump raises the jack through OnUpJack, and the rise part's
    // callback starts the pump. Weak references let either one disappear first. Without a rise
    // part the pump is not started at all.
    engine::WeakRef<SubTapToPumpJackComponent> pump = GetPumpJack();
    engine::WeakRef<SubJackUpComponent> up = Part<SubJackUpComponent>();
    if (SubTapToPumpJackComponent* p = pump.Get()) {
        // Wired before the rise part starts, so the lift is already connected even if the pump is
        // started inside that call.
        p->OnUpJack = [up] {
            if (SubJackUpComponent* u = up.Get()) u->UpJack();
        };
    }
    if (SubJackUpComponent* u = up.Get()) {
        u->StartSubComponent([pump] {
            if (SubTapToPumpJackComponent* p = pump.Get()) p->StartSubComponent();
        });
    }
}

// The next step starts inside this call, while the car's station picture is still leaving.
void InstallationJackComponent::EndStep() {
    if (auto* dimmer = Part<SubBGFadeComponent>()) dimmer->EndBg(false, engine::Ease::OutExpo);
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySupportVoice(1);
    // Listeners hear of the end before the module moves on, so they run ahead of the next step's
    // start.
    OnComplete.Invoke();
    if (SubMoveJackComponent* roll = _jackMovable.Get()) roll->EnableJack(false);
    if (engine::Transform* frame = _frame.Get()) {
        // The target is the frame's present world position plus 25 in x, so the slide covers the
        // same distance wherever the frame stands.
        _sequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::Move(*this, *frame, frame->Position() + engine::Vec3{25, 0, 0}, 0.5f)
                                    .SetEase(engine::Ease::InSine))
                        .OnComplete([this] {
                            if (SubDraggableJackComponent* jack = GetJack()) jack->GetGameObject().SetActive(false);
                            engine::Transform* car = _entity.Get();
                            engine::Transform* view = _frameParent.Get();
                            // Half a second has passed and the next step is already running, so
                            // the car may be on its way out; its parent is then no longer a place
                            // to put the view back. Otherwise the view goes under the car's
                            // parent, hidden and at local zero.
                            if (car && view && !car->GetGameObject().IsPendingDestroy()) {
                                view->SetParent(car->Parent());
                                view->GetGameObject().SetActive(false);
                                view->SetLocalPosition({});
                            }
                            // Takes back the 25 units of the slide by setting a fixed local place,
                            // whether or not the view could be returned.
                            if (engine::Transform* f = _frame.Get()) f->SetLocalPosition({-2.5f, 0, 0});
                        });
    }
    // Last on purpose: the next step starts in here, and by then the slide is stored in _sequence,
    // where Clear can kill it. Play is still true, so ChainedJackStep finds this step.
    if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
}

void InstallationJackComponent::VoiceBegine(int type) {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (type == 0) {
        StationLinks::PlayFirstTimeVoice(audio, "InstalJackRemove", VoiceKey::murkosh_domcrat_tutor, true);
    } else {
        StationLinks::PlayFirstTimeVoice(audio, "PumpJackRemove", VoiceKey::murkosh_domcrat_kuzovup, false);
    }
}

void InstallationJackComponent::EndMove() {
    if (SubMoveJackComponent* roll = _jackMovable.Get()) roll->EndMove();
}

SubDraggableJackComponent* InstallationJackComponent::GetJack() const {
    return Part<SubDraggableJackComponent>();
}

SubTapToPumpJackComponent* InstallationJackComponent::GetPumpJack() const {
    return Part<SubTapToPumpJackComponent>();
}

engine::Vec3 InstallationJackComponent::GetJackUpPos() const {
    // Without a rise part the result is the zero vector, the same pose ShowJackCopy gives a copy
    // that is not chained.
    SubJackUpComponent* up = Part<SubJackUpComponent>();
    return up ? up->JackPos() : engine::Vec3{};
}

engine::Vec3 InstallationJackComponent::GetTubeScale() const {
    SubJackUpComponent* up = Part<SubJackUpComponent>();
    return up ? up->TubeScale() : engine::Vec3{};
}

engine::Vec3 InstallationJackComponent::GetRotateJackWheel() const {
    auto* wheels = Part<SubWheelAnimationJackComponent>();
    return wheels ? wheels->GetRotateWheel() : engine::Vec3{};
}

void InstallationJackComponent::Clear() {
    // The listeners go before the parts are cleared, so nothing the handle raises during the
    // clearing can count as a finished stage. Play and _count keep their values; Initialize sets
    // the count again.
    if (SubDraggableJackComponent* jack = GetJack()) {
        jack->OnComplete.Remove(this, &InstallationJackComponent::CompleteComponentLogic);
        jack->OnDragDown.Remove(this, &InstallationJackComponent::EndMove);
    }
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Clear();
    _sequence.Kill();
    _sequence = engine::Sequence();
}

}  // namespace game
