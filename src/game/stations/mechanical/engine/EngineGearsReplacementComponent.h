#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/stations/mechanical/StationStepComponent.h"

namespace game {

class AudioSystemProvider;
class EGearComponent;
class SubGearsDraggableComponent;

// The engine station's third step: the broken gears' slots stand empty, a conveyor brings one new gear per slot
// (_subComponent[i] serves the i-th broken gear) and the child drags each onto its own slot; while a gear is held
// only its slot shows, with a fading outline. The last seating raises OnComplete; the whole set then spins with
// the Gear finish effect and the car type's start-and-stop engine sound, and the step ends after the spin.
//
// Its parts: SubConveyorMoveComponent, SubEngineConveyorAnimationComponent, SubMoveGridLineComponent,
// SubResizeGearComponent, SubGridLinePositionComponent, SubGearsPulsarComponent and SubGearRotateFinalComponent.
// The conveyor gears' colliders stay off until the row is in, so nothing can be grabbed while it moves.
class EngineGearsReplacementComponent : public StationStepComponent {
public:
    static constexpr float kEngineSoundVolume = 0.15f;

    // Scene values
    // The conveyor gears, at least as many as the gear set may break.
    std::vector<engine::WeakRef<SubGearsDraggableComponent>> _subComponent;

    // Also fetches the audio system and starts the row layout's count from 0.
    void Initialize(AbstractModuleModel* module) override;
    void SetReplacementGears();
    // A copy of the conveyor gears, for the idle tutorial.
    std::vector<engine::WeakRef<SubGearsDraggableComponent>> GetDrag() const { return _subComponent; }
    // Of the open slots, only the held gear's shows, with its fading outline; filled slots stay as they are.
    void GearOpen(int index);
    void GearClose(int index);
    // A gear has been seated on its slot.
    void EndGears(int index);
    void EndRotate(std::function<void()> onComplete);
    // The car type's start and stop clips, one after the other on the loop source; other types play nothing.
    void PlayEngineSound(EntitySelectType type);
    void VoiceBegine();

    void SetConveyorMove(std::function<void()> onComplete);
    void SetGridMove(std::function<void()> onComplete);
    void SetGrid(engine::GameObject& obj);
    void SetResize(engine::GameObject& obj, const engine::Sprite* sprite);
    void SetConveyorAnimation();
    void SetPulsar();
    void EndPulsar();
    void EndConveyorMove();

    // Play off, this run's conveyor gears cleared and unhooked, the slots forgotten, the view hidden, the parts
    // cleared (a spin under way never calls back).
    void Clear() override;

    int GearsLeft() const { return _complete; }
    const std::vector<engine::WeakRef<EGearComponent>>& Slots() const { return _pointList; }

private:
    bool PrepareSlots();
    void OfferGear(EGearComponent& slot, SubGearsDraggableComponent& gear);
    void ConveyorArrived();
    void RowIn();
    void ReleaseGears();

    std::vector<engine::WeakRef<EGearComponent>> _pointList;
    int _complete = 0;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
