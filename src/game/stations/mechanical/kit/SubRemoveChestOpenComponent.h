#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/kit/ChestLid.h"

namespace game {

class EDiscardWhellDragModel;

// The wheel station's chest lid, driven by the car's old wheel: the pointer on the wheel opens it; a release away
// from the chest closes it with the error effect; the jump into the chest raises the chest to order 39 and closes
// the lid, and the wheel's end lowers it to 33.
class SubRemoveChestOpenComponent : public ChestLid {
public:
    static constexpr int kHighOrder = 39;
    static constexpr int kLowOrder = 33;

    // On: takes the old wheel of the car's EDiscardWheelComponent and hooks its events.
    void SetOpenClose() override;
    // The error effect.
    void PlaySound();
    // On: the wheel's events are unhooked and the chest object hidden. Off: nothing.
    void Clear() override;

    int HighOrder() const override { return kHighOrder; }
    int LowOrder() const override { return kLowOrder; }

private:
    void WheelReleasedAway();

    engine::WeakRef<EDiscardWhellDragModel> _wheel;
};

}  // namespace game
