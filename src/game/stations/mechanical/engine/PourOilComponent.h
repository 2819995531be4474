#pragma once

#include <functional>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/StationStepComponent.h"
#include "game/stations/mechanical/engine/Bottle.h"

namespace game {

class AudioSystemProvider;
class SubBottleDraggableComponent;

// The engine station's fluids step: the gear set is put away, the car's three fillers show empty, and a conveyor
// brings the three bottles in a row (shuffled while the row layout is on). Each bottle dragged onto the filler of
// its fluid pours into it. After the third pour OnComplete is raised, the success voice speaks, the back button is
// hidden and the engine runs; after the run the fillers hide and the step ends.
//
// Its parts: SubOilConveyorMoveComponent, SubEngineConveyorAnimationComponent, SubMoveGridLineComponent,
// SubRandomBottlePositionComponent, SubBottlePulsarComponent, SubLiquidFillingComponent and
// SubEngineAnimationComponent. The bottles stay untouchable until the row is in.
class PourOilComponent : public StationStepComponent {
public:
    static constexpr float kConveyorLoopVolume = 0.1f;

    // Scene values
    // The bottles, one per fluid.
    std::vector<engine::WeakRef<SubBottleDraggableComponent>> _subComponent;
    // The fluids view: hidden when the step initialises, shown when it starts.
    std::vector<engine::WeakRef<engine::GameObject>> _elements;

    // Also hides the fluids view and records each bottle's home before any layout moves it.
    void Initialize(AbstractModuleModel* module) override;
    void SetPourOil();
    // A copy of the bottles, for the idle tutorial.
    std::vector<engine::WeakRef<SubBottleDraggableComponent>> GetDrag() const { return _subComponent; }
    void SetFilling(float t, Bottle type);
    // One bottle has poured.
    void EndFilling();
    void VoiceBegine();

    void GearClear();
    void SetLiquid();
    void SetGrid();
    void SetConveyorMove(std::function<void()> onComplete);
    void SetConveyorAnimation();
    void GridLineMove(std::function<void()> onComplete);
    void SetPulsar();
    void EndPulsar();
    void EndRotate(std::function<void()> onComplete);
    void EndConveyorMove();
    // The car's fillers hidden, then the container and the module's step as every step ends.
    void CompleteComponentLogic() override;
    // Play off, every bottle unhooked and cleared, the container hidden, the parts cleared.
    void Clear() override;

    int BottlesLeft() const { return _complete; }

private:
    void ConveyorArrived();
    void RowIn();
    void CompleteLogic();
    void EngineRan();
    void ReleaseBottles();

    int _complete = 0;
    engine::WeakRef<AudioSystemProvider> _audioSystem;
};

}  // namespace game
