#pragma once

#include <functional>
#include <vector>

#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/StationStepComponent.h"

namespace game {

class AudioSystemProvider;
class EGearComponent;

// The engine station's second step: a scrap chest slides in beside the engine and the child drags the broken
// gears into it, one at a time (grabbing one switches the others' colliders off until it is released or has
// landed). The last landing raises OnComplete; the chest then slides out and the step ends. The gears drag and
// jump themselves (EGearComponent); the chest's lid plays the task's sounds. Its parts: SubChestMoveComponent and
// SubChestOpenComponent.
class EngineBrokenGearsComponent : public StationStepComponent {
public:
    void SetBrokenGears();
    // Takes the gear set's broken gears (picking them first when the air-gun step has not run), counts them and
    // lets the child drag them.
    void CompleteLogic();
    // The colliders of the broken gears other than `index` off, or on again.
    void GearDragDisable(int index);
    void GearDragEnable(int index);
    // One gear has landed in the chest.
    void EndGears();
    void VoiceBegine();

    void SetChestMove(std::function<void()> onComplete);
    void EndChestMove(std::function<void()> onComplete);
    void SetOpenCloseChest();
    void EndChestOpen();

    // Play off, the gears unhooked and forgotten, the view hidden, the parts cleared.
    void Clear() override;

    int GearsLeft() const { return _complete; }

private:
    void SetColliders(int except, bool enable);
    void Unhook();
    void ChestGone();

    std::vector<engine::WeakRef<EGearComponent>> _pointList;
    int _complete = 0;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
