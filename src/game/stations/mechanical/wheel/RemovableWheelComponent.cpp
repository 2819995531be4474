/*
 * Runs the unscrewing as a loop between this component, the wrench part and the bolt-fly part.
 * StartComponent opens the window; its arrival brings the wrench to the first bolt and attaches
 * the wrench's two handlers. A finished bolt reaches CompleteComponentLogic, which raises
 * _countRemoveBolt and either turns the group to the next bolt or sends the wrench home. The count
 * doubles as the index of the current bolt, so the handlers and the tween callbacks all depend on
 * when it changes.
 */
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/JackCopy.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/stations/mechanical/wheel/SubBoltFlyComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableWrenchComponent.h"
#include "game/stations/mechanical/wheel/SubJackEndMoveComponent.h"

namespace game {

// The part is looked up by type at every call instead of being stored, so callers must test for
// null, which is the answer once the provider is gone.
template <class T>
T* RemovableWheelComponent::Part() const {
    SubModuleProvider* provider = _subProvider.Get();
    return provider ? provider->GetSubModuleComponent<T>() : nullptr;
}

ERemovableWheelComponent* RemovableWheelComponent::Window() const {
    return StationLinks::CarComponent<ERemovableWheelComponent>(_module.Get());
}

// Null without a window or outside the list. With four bolts, 0 to 3 are valid, and 4, the count
// after the last bolt, gives null.
engine::GameObject* RemovableWheelComponent::Bolt(int index) const {
    ERemovableWheelComponent* window = Window();
    if (!window || index < 0 || index >= static_cast<int>(window->RemovableWheelModel.TargetItem.size())) {
        return nullptr;
    }
    return window->RemovableWheelModel.TargetItem[static_cast<size_t>(index)].TargetBolt.Get();
}

int RemovableWheelComponent::BoltCount() const {
    ERemovableWheelComponent* window = Window();
    return window ? static_cast<int>(window->RemovableWheelModel.TargetItem.size()) : 0;
}

void RemovableWheelComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Initialize(module);
}

void RemovableWheelComponent::StartComponent() {
    Play = true;
    _audioSystem = StationLinks::Audio(_module.Get());
    SubModuleProvider* parts = _subProvider.Get();
    // One answer serves twice: it tells whether the jack copy was shown and becomes the dimmer's
    // BgFade, which is in place before SetBG runs.
    bool chained = parts && ShowJackCopy(_module.Get(), *parts, true);
    if (auto* dimmer = Part<SubBGFadeComponent>()) {
        dimmer->BgFade = chained;
        dimmer->SetBG();
    }
    // The window is the car's, not this component's, so its callback holds a weak reference and
    // does nothing if the component is gone when the window arrives.
    engine::WeakRef<RemovableWheelComponent> self = this;
    if (ERemovableWheelComponent* window = Window()) {
        window->MovingWheelWindow(
            [self] {
                if (RemovableWheelComponent* step = self.Get()) step->OnWindowArrived();
            },
            0.6f);
    }
}

// The wrench comes onto the first bolt (1 s), the first-time voice and the puff, a squash; then the bolt starts.
void RemovableWheelComponent::OnWindowArrived() {
    SubDraggableWrenchComponent* wrench = GetDrag();
    engine::GameObject* bolt = Bolt(_countRemoveBolt);
    if (!wrench || !bolt) return;
    engine::Transform& w = wrench->GetTransform();
    // The bolt is held weakly because the callbacks run a second or more later; a bolt gone by
    // then means no puff, and the rest of the sequence still plays.
    engine::WeakRef<engine::GameObject> boltRef = bolt;
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, w, bolt->GetTransform().Position(), 1))
                    .AppendCallback([this, boltRef] {
                        VoiceBegine();
                        engine::ParticleSystem* effect = _effect.Get();
                        engine::GameObject* b = boltRef.Get();
                        if (!effect || !b) return;
                        effect->GetTransform().SetPosition(b->GetTransform().Position() + engine::Vec3{1, 0, 0});
                        effect->Play();
                    })
                    .Append(engine::Tween::Scale(*this, w, engine::Vec3{0.9f, 1.1f, 1}, 0.15f))
                    .Append(engine::Tween::Scale(*this, w, 1.0f, 0.15f))
                    .AppendCallback([this, boltRef] {
                        if (SubDraggableWrenchComponent* drag = GetDrag()) drag->StartSubComponent(boltRef.Get());
                    });
    // Attached once per run, not once per bolt. Clear removes the same two pairs, so a new start
    // after Clear does not make one turn count twice.
    wrench->OnComplete.Add(this, &RemovableWheelComponent::CompleteComponentLogic);
    wrench->OnEnd.Add(this, &RemovableWheelComponent::BoltFly);
}

void RemovableWheelComponent::VoiceBegine() {
    StationLinks::PlayFirstTimeVoice(_audioSystem.Get(), "KeyRemove", VoiceKey::murkosh_twist_bolt, false);
}

void RemovableWheelComponent::BoltFly() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) {
        audio->PlaySoundEffect(AudioKey::metal_small_movement_07, 0.5f);
    }
    if (auto* fly = Part<SubBoltFlyComponent>()) fly->SetBolt(Bolt(_countRemoveBolt));
}

// The bolt is handed to the fly part before the count rises, while the count still names the
// finished bolt. With four bolts, counts 1, 2 and 3 turn the group and count 4 returns the wrench.
void RemovableWheelComponent::CompleteComponentLogic() {
    if (auto* fly = Part<SubBoltFlyComponent>()) fly->SetBolt(Bolt(_countRemoveBolt));
    AudioSystemProvider* audio = _audioSystem.Get();
    // The increment stands left of the &&, so the count advances even when there is no audio
    // system.
    if (++_countRemoveBolt == 2 && audio) audio->PlaySupportVoice(1);
    if (_countRemoveBolt != BoltCount()) {
        RotateTargetGroup();
        return;
    }
    if (audio) audio->PlaySupportVoice(1);
    ReturnWrench();
}

// Turns the group to the absolute angle in _rotate and then starts the wrench on the bolt the
// count now names. With the default offset, four bolts give the angles 90, 180 and 270; the first
// bolt needs no turn.
void RemovableWheelComponent::RotateTargetGroup() {
    ERemovableWheelComponent* window = Window();
    engine::GameObject* group = window ? window->RemovableWheelModel.TargetGroup.Get() : nullptr;
    if (group) {
        _sequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::Rotate(*this, group->GetTransform(), {0, 0, _rotate}, 1))
                        .AppendCallback([this] {
                            if (SubDraggableWrenchComponent* drag = GetDrag())
                                drag->StartSubComponent(Bolt(_countRemoveBolt));
                        });
    }
    // Raised after the tween has taken its target, so this value is for the next call.
    _rotate += _rotateOffset;
}

// The module starts the next step inside the return's completion.
void RemovableWheelComponent::ReturnWrench() {
    SubDraggableWrenchComponent* wrench = GetDrag();
    if (!wrench) return;
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, wrench->GetTransform(), wrench->StartPos, 1.3f))
                    .OnComplete([this] {
                        // The jack copy and the dimming are put away before the module is told,
                        // because the next step may set up its own.
                        if (auto* copy = Part<SubJackEndMoveComponent>()) copy->Clear();
                        if (auto* dimmer = Part<SubBGFadeComponent>()) dimmer->EndBg(false, engine::Ease::OutExpo);
                        // This must come before CompleteComponents: the tutorial ends its wrench
                        // stage here, and a later call would end the stage that the next step has
                        // just armed.
                        OnComplete.Invoke();
                        if (AbstractModuleModel* module = _module.Get()) module->CompleteComponents();
                    });
}

SubDraggableWrenchComponent* RemovableWheelComponent::GetDrag() const {
    return Part<SubDraggableWrenchComponent>();
}

// The sequence is killed first, so none of its callbacks can start the wrench again during the
// cleanup.
void RemovableWheelComponent::Clear() {
    _sequence.Kill();
    if (SubDraggableWrenchComponent* wrench = GetDrag()) {
        wrench->OnComplete.Remove(this, &RemovableWheelComponent::CompleteComponentLogic);
        wrench->OnEnd.Remove(this, &RemovableWheelComponent::BoltFly);
    }
    ERemovableWheelComponent* window = Window();
    // At angle zero the first bolt is back at the wrench, which matches the count of 0 set below.
    if (engine::GameObject* group = window ? window->RemovableWheelModel.TargetGroup.Get() : nullptr) {
        group->GetTransform().SetEulerAngles({});
    }
    _countRemoveBolt = 0;
    // The same value as the member's initial one: the angle for the second bolt, not the first.
    _rotate = 90;
    // The parts are cleared last, when this component no longer listens to the wrench.
    if (SubModuleProvider* provider = _subProvider.Get()) provider->Clear();
}

}  // namespace game
