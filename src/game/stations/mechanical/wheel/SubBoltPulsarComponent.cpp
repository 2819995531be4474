/*
 * Draws the eye to the bolts still to be placed by pulsing one of them at random, over and over. A
 * single _sequence serves all the bolts, and its last callback calls OnPulsar to choose the next.
 * The bolts' own events steer it: a press or a tutorial start stops the pulse, a release or a
 * tutorial end starts it again.
 */
#include "game/stations/mechanical/wheel/SubBoltPulsarComponent.h"

#include "engine/Services/Random.h"
#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"

namespace game {

void SubBoltPulsarComponent::SetPusar() {
    if (!IsUsed) return;
    SubBoltDragComponent* first = _dragComponents.empty() ? nullptr : _dragComponents.front().Get();
    // One rest scale, read from the first bolt, serves the whole list, so the bolts are expected
    // to share it and to be unscaled at this moment.
    if (first) _size = first->GetTransform().LocalScale();
    for (const auto& ref : _dragComponents) {
        SubBoltDragComponent* bolt = ref.Get();
        if (!bolt) continue;
        bolt->OnDragDown.Add(this, &SubBoltPulsarComponent::OffAnimation);
        bolt->OnDragUp.Add(this, &SubBoltPulsarComponent::OnPulsar);
        bolt->OnTutor.Add(this, &SubBoltPulsarComponent::TutorOn);
        bolt->OffTutor.Add(this, &SubBoltPulsarComponent::TutorOff);
        // Called once per bolt, but each call kills the sequence before it, so a single pulse is
        // left running.
        OnPulsar();
    }
}

void SubBoltPulsarComponent::OnPulsar() {
    std::vector<SubBoltDragComponent*> candidates;
    for (const auto& ref : _dragComponents) {
        SubBoltDragComponent* bolt = ref.Get();
        if (bolt && !bolt->CompleteBolt) candidates.push_back(bolt);
    }
    // With every bolt placed the chain ends here.
    if (candidates.empty()) return;
    SubBoltDragComponent* bolt = candidates[static_cast<size_t>(engine::Random::Range(0, (int)candidates.size()))];
    _sequence.Kill();
    engine::Transform& t = bolt->GetTransform();
    // One round takes 1.5 s of waiting and four 0.2 s scalings, 2.3 s in all.
    _sequence = engine::Sequence::Create(*this)
                    .AppendInterval(1.5f)
                    .Append(engine::Tween::Scale(*this, t, _size * 1.1f, 0.2f))
                    .Append(engine::Tween::Scale(*this, t, _size, 0.2f))
                    .Append(engine::Tween::Scale(*this, t, _size * 1.1f, 0.2f))
                    .Append(engine::Tween::Scale(*this, t, _size, 0.2f))
                    .AppendCallback([this] { OnPulsar(); });
}

// Before the first pulse there is no rest scale to restore: a clear then leaves the bolts as they are.
void SubBoltPulsarComponent::OffAnimation() {
    _sequence.Kill();
    if (_size == engine::Vec3{}) return;
    for (const auto& ref : _dragComponents) {
        SubBoltDragComponent* bolt = ref.Get();
        // A placed bolt is skipped because its placement sets a scale of its own.
        if (bolt && !bolt->CompleteBolt) bolt->GetTransform().SetLocalScale(_size);
    }
}

void SubBoltPulsarComponent::TutorOn() {
    if (IsUsed) OffAnimation();
}

void SubBoltPulsarComponent::TutorOff() {
    if (IsUsed) OnPulsar();
}

void SubBoltPulsarComponent::Clear() {
    if (!IsUsed) return;
    OffAnimation();
    for (const auto& ref : _dragComponents) {
        SubBoltDragComponent* bolt = ref.Get();
        if (!bolt) continue;
        // These mirror the hooks added in SetPusar; one left behind would still restart the pulse
        // after the clear.
        bolt->OnDragDown.Remove(this, &SubBoltPulsarComponent::OffAnimation);
        bolt->OnDragUp.Remove(this, &SubBoltPulsarComponent::OnPulsar);
        bolt->OnTutor.Remove(this, &SubBoltPulsarComponent::TutorOn);
        bolt->OffTutor.Remove(this, &SubBoltPulsarComponent::TutorOff);
    }
}

}  // namespace game
