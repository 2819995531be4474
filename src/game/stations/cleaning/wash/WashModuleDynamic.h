#pragma once

#include "game/stations/cleaning/wash/BodyWashModule.h"
#include "game/stations/cleaning/wash/TutorWashModuleComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"

namespace game {

class EModelChangeComponent;

// The body wash added on demand by the station-choice hub: its own lift brings the car down (DownUp), the body
// takes its repaired look as the brush stage starts, the foam, brush and water stages run (each with its idle
// tutor armed right after it starts), the lift raises the car
// (Up, with the loading screen on the way), and the station removes itself and raises OnComplete. The lift's
// UseCompliteDownUp and UseCompliteUp end steps 0 and 4.
class WashModuleDynamic : public BodyWashModule {
public:
    WashModuleDynamic() : BodyWashModule(WashStationForm::OnDemand) {}

    // RemoveStage of this station, whose callback raises OnComplete.
    void Complete() override;

protected:
    void FetchCarComponents() override;
    void FetchComponents(ModuleComponentProvider& components) override;
    void BuildSteps() override;

    engine::WeakRef<TutorWashModuleComponent> _tutorWashModule;
    engine::WeakRef<ElevatorComponent> _elevatorComponent;

private:
    engine::WeakRef<EModelChangeComponent> _modelChange;
};

}  // namespace game
