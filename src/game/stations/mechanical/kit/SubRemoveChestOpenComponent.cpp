/*
 * Lets the car's old wheel drive the chest lid through four drag events. SetOpenClose finds the
 * wheel through the car's holder component and subscribes; Clear removes the same four
 * subscriptions and hides the chest. The weak reference in _wheel links the two calls, so a wheel
 * destroyed in between is skipped.
 */
#include "game/stations/mechanical/kit/SubRemoveChestOpenComponent.h"

#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/mechanical/wheel/EDiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/EDiscardWhellDragModel.h"
#include "game/stations/tools/PartContext.h"

namespace game {

void SubRemoveChestOpenComponent::SetOpenClose() {
    if (!IsUsed) return;
    auto* holder = PartContext::CarComponent<EDiscardWheelComponent>(*this);
    // Kept in the member so that Clear unhooks this very wheel without looking it up on the car
    // again.
    _wheel = holder ? holder->EDiscardWhellDragModel.Get() : nullptr;
    EDiscardWhellDragModel* wheel = _wheel.Get();
    if (!wheel) return;
    wheel->OnDragDown.Add<ChestLid>(this, &ChestLid::OpenChest);
    wheel->OnDragUpStart.Add(this, &SubRemoveChestOpenComponent::WheelReleasedAway);
    wheel->OnCompleteStart.Add<ChestLid>(this, &ChestLid::OpenMask);
    wheel->OnComplete.Add<ChestLid>(this, &ChestLid::CloseMask);
}

// A release away counts as a miss, so the lid closes and the error effect follows.
void SubRemoveChestOpenComponent::WheelReleasedAway() {
    CloseChest();
    PlaySound();
}

void SubRemoveChestOpenComponent::PlaySound() {
    if (AudioSystemProvider* audio = PartContext::Audio(*this)) audio->PlaySoundEffect(AudioKey::Error_Engine, 0.5f);
}

void SubRemoveChestOpenComponent::Clear() {
    if (!IsUsed) return;
    if (EDiscardWhellDragModel* wheel = _wheel.Get()) {
        wheel->OnDragDown.Remove<ChestLid>(this, &ChestLid::OpenChest);
        wheel->OnDragUpStart.Remove(this, &SubRemoveChestOpenComponent::WheelReleasedAway);
        wheel->OnCompleteStart.Remove<ChestLid>(this, &ChestLid::OpenMask);
        wheel->OnComplete.Remove<ChestLid>(this, &ChestLid::CloseMask);
    }
    HideChest();
}

}  // namespace game
