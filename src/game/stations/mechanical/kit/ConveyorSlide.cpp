/*
 * Slides a conveyor object in and out with world-position tweens and hides it when it is out.
 * SlideIn, SlideOut and Clear share the object, its two points and _sequence, which holds just the
 * latest slide. A derived class calls the two slides; Clear returns an animated conveyor to its
 * hidden state.
 */
#include "game/stations/mechanical/kit/ConveyorSlide.h"

#include "engine/Tween/Tween.h"

namespace game {

void ConveyorSlide::SlideIn(std::function<void()> onComplete, float duration) {
    engine::GameObject* conveyor = _conveyor.Get();
    engine::Transform* start = _startTrans.Get();
    engine::Transform* target = _targetTrans.Get();
    // Without a conveyor or a working point the call ends here and onComplete is not called. A
    // missing start point is allowed: the slide then begins where the conveyor stands.
    if (!conveyor || !target) return;
    conveyor->SetActive(true);
    if (!IsUsed) {
        conveyor->GetTransform().SetPosition(target->Position());
        if (onComplete) onComplete();
        return;
    }
    if (start) conveyor->GetTransform().SetPosition(start->Position());
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, conveyor->GetTransform(), target->Position(), duration))
                    .OnComplete([onComplete = std::move(onComplete)] {
                        if (onComplete) onComplete();
                    });
}

void ConveyorSlide::SlideOut(std::function<void()> onComplete) {
    engine::GameObject* conveyor = _conveyor.Get();
    engine::Transform* start = _startTrans.Get();
    if (!IsUsed || !conveyor || !start) return;
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, conveyor->GetTransform(), start->Position(), kSlideTime))
                    .OnComplete([this, onComplete = std::move(onComplete)] {
                        // Hidden before the callback, so a callback that shows the conveyor for
                        // its next run is not undone.
                        HideConveyor();
                        if (onComplete) onComplete();
                    });
}

void ConveyorSlide::HideConveyor() {
    if (engine::GameObject* conveyor = _conveyor.Get()) conveyor->SetActive(false);
}

void ConveyorSlide::Clear() {
    if (!IsUsed) return;
    // Killed first, so that the old slide can neither move the conveyor off its start point nor
    // run its callback later.
    _sequence.Kill();
    engine::GameObject* conveyor = _conveyor.Get();
    if (!conveyor) return;
    if (engine::Transform* start = _startTrans.Get()) conveyor->GetTransform().SetPosition(start->Position());
    conveyor->SetActive(false);
}

}  // namespace game
