/*
 * Shows a copy of the jack under the car, rolls it away and hides it. SetJack places and activates
 * the copy, and EndMove only moves it, so SetJack comes first for the roll to be seen.
 */
#include "game/stations/mechanical/wheel/SubJackEndMoveComponent.h"

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/stations/tools/PartContext.h"

namespace game {

void SubJackEndMoveComponent::SetJack() {
    engine::GameObject* jack = _jack.Get();
    if (!IsUsed || !jack) return;
    auto* groups = PartContext::CarComponent<ESelectParentElementComponent>(*this);
    // Without a jack point the copy is shown where it already stands.
    if (engine::GameObject* point = groups ? groups->TargetJackModelElement.ParentObject.Get() : nullptr) {
        engine::Vec3 at = point->GetTransform().Position();
        engine::Transform& t = jack->GetTransform();
        t.SetPosition({at.x, t.Position().y, at.z});
    }
    jack->SetActive(true);
}

void SubJackEndMoveComponent::EndMove(std::function<void()> OnComplete, std::function<void()> OnMove) {
    engine::GameObject* jack = _jack.Get();
    // Neither callback runs on this path, so a caller must not rely on OnComplete to continue.
    if (!IsUsed || !jack) return;
    _sequence = engine::Sequence::Create(*this)
                    .AppendCallback([OnMove = std::move(OnMove)] {
                        // Either callback may be empty; calling an empty std::function would
                        // throw.
                        if (OnMove) OnMove();
                    })
                    .Append(engine::Tween::Move(*this, jack->GetTransform(), _startPos, _timeMove))
                    .SetEase(engine::Ease::InSine)
                    .OnComplete([OnComplete = std::move(OnComplete)] {
                        if (OnComplete) OnComplete();
                    });
}

void SubJackEndMoveComponent::End() {
    Clear();
}

void SubJackEndMoveComponent::Clear() {
    if (!IsUsed) return;
    if (engine::GameObject* jack = _jack.Get()) jack->SetActive(false);
}

}  // namespace game
