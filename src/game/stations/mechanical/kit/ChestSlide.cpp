/*
 * Moves a scrap chest between two world points with one tween sequence. SetChestMove must come
 * first, since it stores the lid that EndMove and Clear work on. Both directions run through
 * Slide, which differs between them only in its goal and in whether the chest is hidden on
 * arrival.
 */
#include "game/stations/mechanical/kit/ChestSlide.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tween.h"

namespace game {

void ChestSlide::SetChestMove(std::function<void()> onComplete) {
    _chestComponent = FindLid();
    ChestLid* chest = _chestComponent.Get();
    if (!chest) return;
    if (engine::Transform* away = _endTarget.Get()) chest->GetTransform().SetPosition(away->Position());
    chest->GetGameObject().SetActive(true);
    Slide(_startTarget.Get(), std::move(onComplete), false);
}

void ChestSlide::EndMove(std::function<void()> OnComplete) {
    if (!_chestComponent.Get()) return;
    Slide(_endTarget.Get(), std::move(OnComplete), true);
}

void ChestSlide::Slide(engine::Transform* to, std::function<void()> onComplete, bool hideAtEnd) {
    // The kill comes before the checks, so a call that finds no chest or no goal still stops the
    // slide under way.
    _sequence.Kill();
    ChestLid* chest = _chestComponent.Get();
    if (!chest || !to) return;
    // The chest may be destroyed while the slide runs, so the completion looks it up again;
    // onComplete runs even if it is gone.
    engine::WeakRef<ChestLid> ref = chest;
    _sequence = engine::Sequence::Create(*this)
                    .Append(engine::Tween::Move(*this, chest->GetTransform(), to->Position(), IsUsed ? kSlideTime : 0))
                    .OnComplete([ref, hideAtEnd, onComplete = std::move(onComplete)] {
                        if (ChestLid* c = ref.Get(); c && hideAtEnd) c->GetGameObject().SetActive(false);
                        if (onComplete) onComplete();
                    });
}

void ChestSlide::Clear() {
    _sequence.Kill();
    ChestLid* chest = _chestComponent.Get();
    if (!chest) return;
    if (engine::Transform* away = _endTarget.Get()) chest->GetTransform().SetPosition(away->Position());
    chest->GetGameObject().SetActive(false);
}

}  // namespace game
