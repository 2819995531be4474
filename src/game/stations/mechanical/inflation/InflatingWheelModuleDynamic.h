#pragma once

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

class EInflantingWheelComponent;
class EModelChangeComponent;
class ESelectChangeModel;
class ESelectParentElementComponent;
class ElevatorComponent;
class NippleDockingComponent;
class TutorInflantingWheelComponent;

// The wheel-inflation station, added on demand by the station-choice hub. Three steps: the lift brings the car in
// (DownUp) leaning on its flat wheel, with the pump scene beside it; the docking-and-pump step; the lift takes the
// car out (Up). The lift ends steps 1 and 3 itself (its UseCompliteDownUp and UseCompliteUp); after the last step
// the car part is marked repaired and the station removes itself and raises OnComplete. The lift's Up callback
// then runs on the removed station, within the same frame: the flat wheel comes back on the car, the part is
// marked again, and the pump scene is hidden.
class InflatingWheelModuleDynamic : public AbstractModuleModel {
public:
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    // The repair mark, then Complete.
    void NextModule() override;
    // RemoveStage of this station, whose callback raises OnComplete.
    void Complete() override;
    // Cursor 0, the components cleared, the steps emptied, the car dropped.
    void ClearModule() override;

    // The index of the flat wheel among the default group's child elements: 2 (right) or 3 (left).
    int FlatWheelElement() const;

private:
    void FetchCar();
    void PrepareView();
    void BuildSteps();
    void LiftIn();
    void Docking();
    void LiftOut();
    void OnLiftedOut();
    void SetFlatWheelShown(bool shown) const;
    void MarkRepaired() const;

    engine::WeakRef<ElevatorComponent> _elevatorComponent;
    engine::WeakRef<NippleDockingComponent> _nippleDockingComponent;
    engine::WeakRef<TutorInflantingWheelComponent> _tutorInflantingWheelComponent;
    engine::WeakRef<ESelectParentElementComponent> _groups;
    engine::WeakRef<EInflantingWheelComponent> _inflating;
    engine::WeakRef<EModelChangeComponent> _modelChange;
    engine::WeakRef<ESelectChangeModel> _selectChange;
};

}  // namespace game
