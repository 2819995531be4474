#pragma once

#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioKey.h"
#include "game/stations/mechanical/kit/ChestLid.h"

namespace game {

class AudioSystemProvider;
class EGearComponent;

// The engine station's gear chest lid, driven by the car's broken gears: each grab opens it with the pick sound;
// a wrong drop plays an error voice line and the error effect and closes it; a drop into the chest plays the drop
// sound, raises the chest to order 10 and closes the lid, and the gear's landing lowers it to 8.
class SubChestOpenComponent : public ChestLid {
public:
    static constexpr int kHighOrder = 10;
    static constexpr int kLowOrder = 8;

    // Takes the audio system, on or off. On: hooks the events of every gear of the car's BrokenList, in list
    // order, and remembers the gears.
    void SetOpenClose() override;
    // The drop sound first, then the shared fall.
    void OpenMask() override;
    // The same as Clear; the broken-gears task calls it when its gears are all in.
    void EndChestOpen() { Clear(); }
    // On: every remembered gear is unhooked and forgotten, and the chest object hidden. Off: nothing.
    void Clear() override;

    int HighOrder() const override { return kHighOrder; }
    int LowOrder() const override { return kLowOrder; }
    size_t HookedGears() const { return _gearsList.size(); }

private:
    void GearPicked();
    void GearReleasedAway();
    void GearWrongDrop();
    void Effect(AudioKey key);

    std::vector<engine::WeakRef<EGearComponent>> _gearsList;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
