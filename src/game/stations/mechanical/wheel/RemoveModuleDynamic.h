#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/mechanical/wheel/WheelStationModule.h"

namespace game {

class ElevatorComponent;
class RemoveTutorComponent;

// The wheel-replacement station the station-choice hub adds on demand: its lift brings the car down (DownUp), the
// car's wheel-station view repeats the car's look with its picture at scale 0 (the jack's roll-in grows it), the
// five steps run with the idle tutorial armed at each, the lift raises the car (Up), and the station clears itself,
// removes itself and raises OnComplete. The lift's UseCompliteDownUp and one of UseCompliteUp and UseCompliteLoad
// end steps 0 and 6.
class RemoveModuleDynamic : public WheelStationModule {
public:
    RemoveModuleDynamic() : WheelStationModule(WheelStationForm::OnDemand) {}

    // RemoveStage of this station, whose callback raises OnComplete.
    void Complete() override;

protected:
    void Prepare() override;
    void FetchComponents(ModuleComponentProvider& components) override;
    void BuildSteps() override;

    engine::WeakRef<ElevatorComponent> _elevatorComponent;
    engine::WeakRef<RemoveTutorComponent> _removeTutorComponent;

private:
    // The car's view for this station shows the car as it looks now.
    void PrepareView();
    void SetTutor(int type);
};

}  // namespace game
