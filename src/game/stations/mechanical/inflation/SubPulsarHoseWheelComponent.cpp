/*
 * Draws the child's eye to the waiting hose with two endless tween loops, one scaling its picture
 * and one moving the whole hose up and down. SetPulsar records the rest position and subscribes to
 * the hose's events, and from then on those events stop and restart the loops. Each loop undoes
 * its own effect when killed, so stopping it is all a caller has to do. Clear stops both loops and
 * removes the subscriptions that SetPulsar made.
 */
#include "game/stations/mechanical/inflation/SubPulsarHoseWheelComponent.h"

#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/inflation/EHoseInflatingDragComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"

namespace game {

namespace {

// Four legs and the rest make one pulse cycle of 2.3 s (4 x 0.2 + 1.5), while a float cycle takes
// 4 s (2 x 2), so the two drift against each other.
constexpr float kPulseLeg = 0.2f;
constexpr float kPulseRest = 1.5f;
constexpr float kFloatLeg = 2;

}  // namespace

void SubPulsarHoseWheelComponent::SetPulsar() {
    if (!IsUsed) return;
    auto* anchors = StationLinks::CarComponent<EDiscardWheelComponent>(StationLinks::Module(*this));
    EHoseInflatingDragComponent* hose = anchors ? anchors->EHoseInflatingDragComponent.Get() : nullptr;
    if (!hose) return;
    _dragComponent = hose;
    _hose = hose->Hose();
    // World position, read once and not again on a restart, so after a failed drop the float still
    // swings about the first rest. With _amplitude 0.15 a hose at y -1.4 rises to -1.25.
    _startPos = hose->GetTransform().Position();
    _startY = _startPos.y;
    _amplitudeY = _startY + _amplitude;
    hose->OnDragUp.Add(this, &SubPulsarHoseWheelComponent::AnimationPistol);
    hose->OnDragDown.Add(this, &SubPulsarHoseWheelComponent::DisableAnimation);
    hose->OnTutor.Add(this, &SubPulsarHoseWheelComponent::TutorOn);
    hose->OffTutor.Add(this, &SubPulsarHoseWheelComponent::TutorOff);
    AnimationPistol();
}

void SubPulsarHoseWheelComponent::AnimationPistol() {
    // The switches are read at each start, so a change to them takes effect at the next restart
    // and not in a running loop.
    if (_pulse) ScaleSizePistol();
    if (_fly) AmplitudePistol();
}

void SubPulsarHoseWheelComponent::ScaleSizePistol() {
    engine::Transform* hose = _hose.Get();
    if (!hose) return;
    engine::WeakRef<engine::Transform> picture = hose;
    _sizeSequence = engine::Sequence::Create(*this)
                        .Append(engine::Tween::Scale(*this, *hose, _size, kPulseLeg))
                        .Append(engine::Tween::Scale(*this, *hose, 1.0f, kPulseLeg))
                        .Append(engine::Tween::Scale(*this, *hose, _size, kPulseLeg))
                        .Append(engine::Tween::Scale(*this, *hose, 1.0f, kPulseLeg))
                        .AppendInterval(kPulseRest)
                        .SetLoops(-1)
                        .SetEase(engine::Ease::InOutSine)
                        .OnKill([picture] {
                            // A kill can land in the middle of a leg, at a scale such as 1.05;
                            // without this reset the picture would stay enlarged.
                            if (engine::Transform* p = picture.Get()) p->SetLocalScale({1, 1, 1});
                        });
}

void SubPulsarHoseWheelComponent::AmplitudePistol() {
    EHoseInflatingDragComponent* hose = _dragComponent.Get();
    if (!hose) return;
    engine::Transform& t = hose->GetTransform();
    engine::WeakRef<engine::Transform> moved = &t;
    // Copied into the kill handler together with a weak reference to the hose, so the handler
    // needs nothing from this component when it runs.
    engine::Vec3 rest = _startPos;
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::MoveY(*this, t, _amplitudeY, kFloatLeg))
                    .Append(engine::Tween::MoveY(*this, t, _startY, kFloatLeg))
                    .SetLoops(-1)
                    .SetEase(engine::Ease::InSine)
                    .OnKill([moved, rest] {
                        if (engine::Transform* m = moved.Get()) m->SetPosition(rest);
                    });
}

void SubPulsarHoseWheelComponent::KillBoth() {
    _sequence.Kill();
    _sizeSequence.Kill();
}

void SubPulsarHoseWheelComponent::DisableAnimation() {
    KillBoth();
}

void SubPulsarHoseWheelComponent::TutorOn() {
    if (IsUsed) KillBoth();
}

void SubPulsarHoseWheelComponent::TutorOff() {
    if (IsUsed) AnimationPistol();
}

void SubPulsarHoseWheelComponent::EndPulsar() {
    if (IsUsed) KillBoth();
}

void SubPulsarHoseWheelComponent::Clear() {
    if (!IsUsed) return;
    KillBoth();
    if (EHoseInflatingDragComponent* hose = _dragComponent.Get()) {
        // Each removal pairs with an Add in SetPulsar; a handler left behind would let the hose
        // call into a hint that has been cleared.
        hose->OnDragUp.Remove(this, &SubPulsarHoseWheelComponent::AnimationPistol);
        hose->OnDragDown.Remove(this, &SubPulsarHoseWheelComponent::DisableAnimation);
        hose->OnTutor.Remove(this, &SubPulsarHoseWheelComponent::TutorOn);
        hose->OffTutor.Remove(this, &SubPulsarHoseWheelComponent::TutorOff);
    }
}

}  // namespace game
