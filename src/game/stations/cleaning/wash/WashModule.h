#pragma once

#include "game/stations/cleaning/wash/BodyWashModule.h"

namespace game {

// The body wash as a stage of the visit's stage list: the car (placed by SetPositionEntityComponent when listed)
// drives in to x 2.2, is foamed, brushed and rinsed, and drives out to x 25; then the next stage follows. It never
// marks the body repaired.
class WashModule : public BodyWashModule {
public:
    // Where the car stops for the wash, and where it drives out to.
    static constexpr engine::Vec3 WashPosition{2.2f, 0, 0};
    static constexpr engine::Vec3 ExitPosition{25, 0, 0};

    WashModule() : BodyWashModule(WashStationForm::FixedRoute) {}

    void Complete() override {}

protected:
    void BuildSteps() override;

private:
    void Drive(engine::Vec3 to);
};

}  // namespace game
