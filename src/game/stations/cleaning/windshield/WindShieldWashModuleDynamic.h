#pragma once

#include "game/stations/cleaning/CloseUpOnDemand.h"
#include "game/stations/cleaning/windshield/WindShieldStationModule.h"

namespace game {

// The windshield wash added on demand by the station-choice hub: the car's windshield close-up, the foam and water
// stages ending with the wipers, then the lift's loading screen; the windshield takes its repaired look and the
// station removes itself and raises OnComplete.
class WindShieldWashModuleDynamic : public CloseUpOnDemand<WindShieldStationModule> {
public:
    WindShieldWashModuleDynamic() = default;

    // RemoveStage of this station, whose callback raises OnComplete.
    void Complete() override;

protected:
    void BuildSteps() override;
};

}  // namespace game
