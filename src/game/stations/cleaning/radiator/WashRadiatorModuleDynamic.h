#pragma once

#include "game/stations/cleaning/CloseUpOnDemand.h"
#include "game/stations/cleaning/radiator/RadiatorTutorComponent.h"
#include "game/stations/cleaning/radiator/RadiatorWashModule.h"

namespace game {

// The radiator wash added on demand by the station-choice hub: the car's radiator close-up, the air-gun, foam and
// water stages (each with its idle tutor armed right after it starts), then the lift's loading screen; the radiator
// takes its repaired look and the station removes itself and raises OnComplete.
class WashRadiatorModuleDynamic : public CloseUpOnDemand<RadiatorWashModule> {
public:
    WashRadiatorModuleDynamic() = default;

    // RemoveStage of this station, whose callback raises OnComplete.
    void Complete() override;

protected:
    void FetchComponents(ModuleComponentProvider& components) override;
    void BuildSteps() override;

private:
    engine::WeakRef<RadiatorTutorComponent> _radiatorTutorComponent;
};

}  // namespace game
