/*
 * Cycles a swell on one undropped bottle and plays the bottle sounds, driven by the bottles'
 * events. SetPulsar hooks the handlers and starts the cycle; a grab or the tutorial hand stops it
 * through DisableAnimation, and OffDrag or OffTutor restarts it through AnimationBottle. While
 * _end is set a restart keeps the bottle in _count; once DisableAnimation resets it, the next
 * start picks again. Clear must follow a run, to unhook what SetPulsar hooked.
 */
#include "game/stations/mechanical/engine/SubBottlePulsarComponent.h"

#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/engine/SubBottleDraggableComponent.h"
#include "game/stations/mechanical/kit/PulseSwell.h"
#include "game/stations/tools/PartContext.h"

namespace game {

namespace {

// The bubbling after a good drop: four clips one after the other on the loop source.
const std::vector<AudioKey> kBubbles(4, AudioKey::bubble_effect_02_Engine);

}  // namespace

void SubBottlePulsarComponent::SetPulsar() {
    _bottleEnd = 0;
    _audioSystem = PartContext::Audio(*this);
    if (!IsUsed) return;
    for (const auto& ref : _bottleDrags) {
        SubBottleDraggableComponent* bottle = ref.Get();
        if (!bottle) continue;
        // Appended, so the list must be empty when a run starts; EndPulsar and Clear both empty
        // it.
        _startSize.push_back(bottle->GetTransform().LocalScale());
        bottle->OffDrag.Add(this, &SubBottlePulsarComponent::AnimationBottle);
        bottle->OnDrag.Add(this, &SubBottlePulsarComponent::DisableAnimation);
        bottle->OnTutor.Add(this, &SubBottlePulsarComponent::TutorOn);
        bottle->OffTutor.Add(this, &SubBottlePulsarComponent::TutorOff);
        bottle->OnDrag.Add(this, &SubBottlePulsarComponent::Picked);
        bottle->OnError.Add(this, &SubBottlePulsarComponent::WrongDrop);
        bottle->OnCorrect.Add(this, &SubBottlePulsarComponent::GoodDrop);
    }
    AnimationBottle();
}

void SubBottlePulsarComponent::AnimationBottle() {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(_bottleDrags.size()); ++i) {
        SubBottleDraggableComponent* bottle = _bottleDrags[static_cast<size_t>(i)].Get();
        if (bottle && !bottle->CompliteBottle) candidates.push_back(i);
    }
    if (candidates.empty()) {
        _sizeSequence.Kill();
        return;
    }
    if (!_end) {
        // Draws a slot, not a bottle number: with bottle 1 already dropped the candidates are 0
        // and 2, and slot 1 gives _count 2.
        _count = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        _end = true;
    }
    SubBottleDraggableComponent* bottle = _bottleDrags[static_cast<size_t>(_count)].Get();
    if (!bottle) return;
    size_t k = static_cast<size_t>(_count);
    // EndPulsar empties the recorded scales but leaves the handlers hooked, so a later OffDrag can
    // arrive here without one and uses the present scale.
    engine::Vec3 s = k < _startSize.size() ? _startSize[k] : bottle->GetTransform().LocalScale();
    _sizeSequence.Kill();
    // The completion calls back in with _end still set, which is what repeats the same bottle.
    _sizeSequence = PulseSwell(*this, bottle->GetTransform(), s, _size).OnComplete([this] { AnimationBottle(); });
}

void SubBottlePulsarComponent::DisableAnimation() {
    // Stopped first, or the swell would overwrite the scales restored below.
    _sizeSequence.Kill();
    _end = false;
    if (_startSize.empty()) return;
    for (size_t i = 0; i < _bottleDrags.size() && i < _startSize.size(); ++i) {
        if (SubBottleDraggableComponent* bottle = _bottleDrags[i].Get())
            bottle->GetTransform().SetLocalScale(_startSize[i]);
    }
}

void SubBottlePulsarComponent::TutorOn() {
    if (IsUsed) DisableAnimation();
}

void SubBottlePulsarComponent::TutorOff() {
    if (IsUsed) AnimationBottle();
}

void SubBottlePulsarComponent::EndPulsar() {
    _startSize.clear();
    DisableAnimation();
}

void SubBottlePulsarComponent::Picked() {
    if (AudioSystemProvider* audio = _audioSystem.Get()) audio->PlaySoundEffect(AudioKey::Click20_Engine, 0.5f);
}

void SubBottlePulsarComponent::WrongDrop() {
    AudioSystemProvider* audio = _audioSystem.Get();
    if (!audio) return;
    audio->PlayErrorVoice(1);
    audio->PlaySoundEffect(AudioKey::Error_Engine, 0.5f);
}

void SubBottlePulsarComponent::GoodDrop() {
    // Counted before the audio check, so GoodDrops holds without sound. The support voice comes
    // with the second drop alone; the first and third bring just the bubbles.
    ++_bottleEnd;
    AudioSystemProvider* audio = _audioSystem.Get();
    if (!audio) return;
    if (_bottleEnd == 2) audio->PlaySupportVoice(1);
    audio->PlayClipsList(kBubbles, 0, 0.5f);
}

void SubBottlePulsarComponent::Clear() {
    if (!IsUsed) return;
    for (const auto& ref : _bottleDrags) {
        SubBottleDraggableComponent* bottle = ref.Get();
        if (!bottle) continue;
        // Mirrors the hooks in SetPulsar one for one; a handler added there needs its removal
        // here, or it would stay hooked after the run.
        bottle->OffDrag.Remove(this, &SubBottlePulsarComponent::AnimationBottle);
        bottle->OnDrag.Remove(this, &SubBottlePulsarComponent::DisableAnimation);
        bottle->OnTutor.Remove(this, &SubBottlePulsarComponent::TutorOn);
        bottle->OffTutor.Remove(this, &SubBottlePulsarComponent::TutorOff);
        bottle->OnDrag.Remove(this, &SubBottlePulsarComponent::Picked);
        bottle->OnError.Remove(this, &SubBottlePulsarComponent::WrongDrop);
        bottle->OnCorrect.Remove(this, &SubBottlePulsarComponent::GoodDrop);
    }
    _sizeSequence.Kill();
    _startSize.clear();
    _end = false;
}

}  // namespace game
