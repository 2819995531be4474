#pragma once

#include "game/stations/cleaning/CloseUpOnDemand.h"
#include "game/stations/cleaning/windshield/WindShieldStationModule.h"
#include "game/stations/cleaning/windshield/WindTutorComponent.h"

namespace game {

// The windshield wash added on demand by the station-choice hub: the car's windshield close-up, the foam and water
// stages ending with the wipers (each with its idle tutor armed right after it starts), then the lift's loading screen;
// the windshield takes its repaired look and the station removes itself and raises OnComplete.
class WindShieldWashModuleDynamic : public CloseUpOnDemand<WindShieldStationModule> {
public:
    WindShieldWashModuleDynamic() = default;

    // RemoveStage of this station, whose callback raises OnComplete.
    void Complete() override;

protected:
    void FetchComponents(ModuleComponentProvider& components) override;
    void BuildSteps() override;

private:
    engine::WeakRef<WindTutorComponent> _windTutorComponent;
};

}  // namespace game
