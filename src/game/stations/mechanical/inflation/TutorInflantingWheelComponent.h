#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/inflation/InflantingWheelTutor.h"
#include "game/stations/tools/IdleTutorComponent.h"

namespace game {

class EHoseInflatingDragComponent;
class EPumpCatModel;

// The wheel-inflation station's idle tutor, on the idle-tutor machine. It counts its own stages: each SetTutor
// starts the next one, Hose and then Pump. Idle with the hose, the paw carries a ghost hose from the hose to the
// valve; idle at the pump, the paw taps the cat's tap point. The docking step's OnComplete is its stop handler in
// both stages.
class TutorInflantingWheelComponent : public IdleTutorComponent {
public:
    TutorInflantingWheelComponent();

    // Starts the next stage.
    void SetTutor();
    // The mover's start point of the current stage := the transform's world position.
    void SetStart(const engine::Transform& trans) { SetStartPosition(trans); }

    InflantingWheelTutor Type() const { return static_cast<InflantingWheelTutor>(StageType()); }
    int TypeCount() const { return _typeCount; }

private:
    TutorStage HoseStage();
    TutorStage PumpStage();
    // The shows of the Hose and the Pump stages.
    void TutorPlayBubbleItem();
    void TutorPlayBrushItem();
    void Demonstrate(bool ghostFirst);

    engine::WeakRef<EHoseInflatingDragComponent> _dragHose;
    engine::WeakRef<EPumpCatModel> _catModel;
    int _typeCount = -1;
};

}  // namespace game
