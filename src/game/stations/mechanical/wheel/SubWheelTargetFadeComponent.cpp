/*
 * Ties the target outline on the car to the handling of the new wheel. SetFadeTarget looks both up
 * through the car's EDiscardWheelComponent and hooks the wheel's events, which then run SetFade
 * and EndFade. Both objects are held weakly, so each handler checks that the outline still exists.
 */
#include "game/stations/mechanical/wheel/SubWheelTargetFadeComponent.h"

#include "engine/Core/GameObject.h"
#include "game/stations/mechanical/StationLinks.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/ENewWheelDragComponent.h"
#include "game/stations/mechanical/wheel/ETargetWheelComponent.h"

namespace game {

namespace {

constexpr float kRestAlpha = 0.5f;

}  // namespace

void SubWheelTargetFadeComponent::SetFadeTarget() {
    auto* holder = StationLinks::CarComponent<EDiscardWheelComponent>(StationLinks::Module(*this));
    ETargetWheelComponent* outline = holder ? holder->ETargetWheelComponent.Get() : nullptr;
    ENewWheelDragComponent* wheel = holder ? holder->ENewWheelDragComponent.Get() : nullptr;
    // Stored before the null check, so Clear can still clear an outline whose wheel is absent.
    _wheel = outline;
    _wheelDrag = wheel;
    if (!outline || !wheel) return;
    outline->GetGameObject().SetActive(true);
    outline->SetBeginFade(0.5f, 0, wheel->GetBolt());
    wheel->OnDragDown.Add(this, &SubWheelTargetFadeComponent::SetFade);
    wheel->OnEnd.Add(this, &SubWheelTargetFadeComponent::EndFade);
}

void SubWheelTargetFadeComponent::SetFade() {
    if (ETargetWheelComponent* outline = _wheel.Get())
        outline->SetFade(_fadeTime, IsUsed ? _fade : kRestAlpha, kRestAlpha);
}

void SubWheelTargetFadeComponent::EndFade() {
    if (ETargetWheelComponent* outline = _wheel.Get()) outline->Clear();
}

void SubWheelTargetFadeComponent::Clear() {
    // The outline is cleared first, since EndFade finds it through _wheel, which is reset below.
    EndFade();
    if (ENewWheelDragComponent* wheel = _wheelDrag.Get()) {
        wheel->OnDragDown.Remove(this, &SubWheelTargetFadeComponent::SetFade);
        wheel->OnEnd.Remove(this, &SubWheelTargetFadeComponent::EndFade);
    }
    _wheel.Reset();
    _wheelDrag.Reset();
}

}  // namespace game
