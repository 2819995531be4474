/*
 * Runs the pulse hint as a chain: AnimationGears looks for a shown gear from _count on, StartCycle
 * pulses it, and the end of that cycle steps _count and searches again. Killing _sizeSequence
 * breaks the chain, and another AnimationGears call picks it up at the same _count. SetPulsar ties
 * both to the gears' drag and tutorial events, along with the sounds, and Clear unties them, so
 * each run needs a SetPulsar before it and a Clear after it.
 */
#include "game/stations/mechanical/engine/SubGearsPulsarComponent.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/engine/SubGearsDraggableComponent.h"
#include "game/stations/mechanical/kit/PulseSwell.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

// An empty reference counts as hidden, so the search passes over it and the caller may use the
// gear it stops at without a null check.
bool Hidden(const engine::WeakRef<SubGearsDraggableComponent>& ref) {
    SubGearsDraggableComponent* gear = ref.Get();
    return !gear || !gear->GetGameObject().ActiveSelf();
}

}  // namespace

void SubGearsPulsarComponent::SetPulsar() {
    _audioSystem = PartContext::Audio(*this);
    if (!IsUsed) return;
    for (const auto& ref : _gearDrags) {
        SubGearsDraggableComponent* gear = ref.Get();
        if (!gear) continue;
        _startSize.push_back(gear->GetTransform().LocalScale());
        gear->OffDrag.Add(this, &SubGearsPulsarComponent::AnimationGears);
        gear->OnDrag.Add(this, &SubGearsPulsarComponent::DisableAnimation);
        gear->OnTutor.Add(this, &SubGearsPulsarComponent::TutorOn);
        gear->OffTutor.Add(this, &SubGearsPulsarComponent::TutorOff);
        gear->OnDrag.Add(this, &SubGearsPulsarComponent::Picked);
        gear->OnError.Add(this, &SubGearsPulsarComponent::WrongDrop);
        gear->OnCorrect.Add(this, &SubGearsPulsarComponent::Seated);
    }
    // Comes last because the first cycle already reads the recorded scales.
    AnimationGears();
}

void SubGearsPulsarComponent::NextGear() {
    int n = static_cast<int>(_gearDrags.size());
    // Three gears give 0, 1, 2, 0; an empty list gives 0 instead of a division by zero.
    _count = n > 0 ? (_count + 1) % n : 0;
}

void SubGearsPulsarComponent::AnimationGears() {
    int n = static_cast<int>(_gearDrags.size());
    if (n == 0) return;
    while (Hidden(_gearDrags[static_cast<size_t>(_count)])) {
        // _end counts the hidden gears met in one search and ends it after a full round. With
        // three gears, _count at 1 and gears 1 and 2 hidden, _end reaches 2 and _count wraps to 0;
        // gear 0 is pulsed and _end returns to 0. If gear 0 is hidden too, _end reaches 3 and the
        // hint stops.
        if (++_end >= n) return;
        _sizeSequence.Kill();
        NextGear();
    }
    _end = 0;
    SubGearsDraggableComponent* gear = _gearDrags[static_cast<size_t>(_count)].Get();
    size_t k = static_cast<size_t>(_count);
    // Swells start from the recorded scale, not the current one, which may be part way through a
    // change. The current one serves only when none is recorded, as after EndPulsar.
    StartCycle(*gear, k < _startSize.size() ? _startSize[k] : gear->GetTransform().LocalScale());
}

// A cycle still running is killed first, so a resume never leaves a second one behind.
void SubGearsPulsarComponent::StartCycle(SubGearsDraggableComponent& gear, engine::Vec3 s) {
    _sizeSequence.Kill();
    _sizeSequence = PulseSwell(*this, gear.GetTransform(), s, _size).OnComplete([this] {
        NextGear();
        AnimationGears();
    });
}

void SubGearsPulsarComponent::DisableAnimation() {
    _sizeSequence.Kill();
    if (_startSize.empty()) return;
    for (size_t i = 0; i < _gearDrags.size() && i < _startSize.size(); ++i) {
        if (SubGearsDraggableComponent* gear = _gearDrags[i].Get()) gear->GetTransform().SetLocalScale(_startSize[i]);
    }
}

void SubGearsPulsarComponent::TutorOn() {
    if (IsUsed) DisableAnimation();
}

void SubGearsPulsarComponent::TutorOff() {
    if (IsUsed) AnimationGears();
}

void SubGearsPulsarComponent::EndPulsar() {
    // Cleared first on purpose: the gears then keep the scale they have when the hint ends.
    _startSize.clear();
    DisableAnimation();
}

void SubGearsPulsarComponent::Picked() {
    if (AudioSystemProvider* audio = _audioSystem.Get())
        audio->PlaySoundEffect(AudioKey::metal_small_movement_06_Engine);
}

void SubGearsPulsarComponent::WrongDrop() {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (!audio) return;
    audio->PlayErrorVoice(1);
    audio->PlaySoundEffect(AudioKey::Error_Engine, 0.5f);
}

void SubGearsPulsarComponent::Seated() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySoundEffect(AudioKey::Item_purchase_26_Engine);
}

void SubGearsPulsarComponent::Clear() {
    if (!IsUsed) return;
    for (const auto& ref : _gearDrags) {
        SubGearsDraggableComponent* gear = ref.Get();
        if (!gear) continue;
        gear->OffDrag.Remove(this, &SubGearsPulsarComponent::AnimationGears);
        gear->OnDrag.Remove(this, &SubGearsPulsarComponent::DisableAnimation);
        gear->OnTutor.Remove(this, &SubGearsPulsarComponent::TutorOn);
        gear->OffTutor.Remove(this, &SubGearsPulsarComponent::TutorOff);
        gear->OnDrag.Remove(this, &SubGearsPulsarComponent::Picked);
        gear->OnError.Remove(this, &SubGearsPulsarComponent::WrongDrop);
        gear->OnCorrect.Remove(this, &SubGearsPulsarComponent::Seated);
    }
    _sizeSequence.Kill();
    // SetPulsar only appends, so scales left here would be read as those of the next run's gears.
    _startSize.clear();
    _count = 0;
    _end = 0;
}

}  // namespace game
