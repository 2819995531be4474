/*
 * Swaps the radiator's picture and runs the closing light sweep as one tween sequence.
 * FinalAnimation leaves the mask on and the light at its end point, so Clear has to run before the
 * sweep can be seen again from the start.
 */
#include "game/stations/cleaning/ERadiatorAnimationComponent.h"

#include "engine/Tween/Tween.h"

namespace game {

void ERadiatorAnimationComponent::SetRadiator(RadiatorType type) {
    auto index = static_cast<size_t>(type);
    engine::SpriteRenderer* radiator = _radiator.Get();
    if (radiator && index < _radiatorSprite.size()) radiator->SetSprite(_radiatorSprite[index]);
}

void ERadiatorAnimationComponent::FinalAnimation(std::function<void()> onComplete) {
    if (engine::SpriteMask* mask = _mask.Get()) mask->SetEnabled(true);
    engine::Transform* light = _lightTrans.Get();
    engine::Transform* end = _endLightPoint.Get();
    // A sweep still running is dropped first, so two sequences never move the light at once.
    _sequence.Kill();
    _sequence = engine::Sequence::Create(*this);
    // Without a light or an end point only the pause remains, and the callback still follows it.
    if (light && end) _sequence.Append(engine::Tween::Move(*this, *light, end->Position(), kLightMove));
    _sequence.AppendInterval(kLightPause).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void ERadiatorAnimationComponent::Clear() {
    _sequence.Kill();
    if (engine::SpriteMask* mask = _mask.Get()) mask->SetEnabled(false);
    engine::Transform* light = _lightTrans.Get();
    engine::Transform* start = _startLightPoint.Get();
    if (light && start) light->SetPosition(start->Position());
    SetRadiator(RadiatorType::Dirt);
}

}  // namespace game
