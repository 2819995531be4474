#pragma once

#include "game/stations/cleaning/radiator/RadiatorWashModule.h"

namespace game {

// The radiator wash as a stage of the visit's stage list: the air-gun, foam and water stages in the radiator view,
// with no view switch and no car move; then the next stage follows. It never marks the radiator repaired.
class WashRadiatorModule : public RadiatorWashModule {
public:
    WashRadiatorModule() : RadiatorWashModule(WashStationForm::FixedRoute) {}

    void Complete() override {}

protected:
    void BuildSteps() override;
};

}  // namespace game
