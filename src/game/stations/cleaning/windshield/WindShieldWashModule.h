#pragma once

#include "game/stations/cleaning/windshield/WindShieldStationModule.h"

namespace game {

// The windshield wash as a stage of the visit's stage list: the foam and water stages in the windshield view, with
// no view switch and no car move; then the next stage follows. It never marks the windshield repaired.
class WindShieldWashModule : public WindShieldStationModule {
public:
    WindShieldWashModule() : WindShieldStationModule(WashStationForm::FixedRoute) {}

    void Complete() override {}

protected:
    void BuildSteps() override;
};

}  // namespace game
