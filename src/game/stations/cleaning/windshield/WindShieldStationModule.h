#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/cleaning/WashStationModule.h"
#include "game/stations/cleaning/windshield/BubbleWindPistolItemComponent.h"
#include "game/stations/cleaning/windshield/WaterWindPistolItemComponent.h"

namespace game {

// What the two forms of the windshield wash share: the foam and water stages, each started in the car's windshield
// view, and the clean-up of a run that ended without its water stage. The car does not move.
class WindShieldStationModule : public WashStationModule {
protected:
    using WashStationModule::WashStationModule;

    void FetchComponents(ModuleComponentProvider& components) override;
    bool LastStagePlayed() const override;
    // Every windshield point and dirt point cleared and every picked windshield microbe hidden.
    void ClearUnwashed() override;

    const EParentElementModel& View() const { return Groups().WindShieldModelElement; }
    void StartFoam();
    void StartWater();

    engine::WeakRef<BubbleWindPistolItemComponent> _bubblePistolItemComponent;
    engine::WeakRef<WaterWindPistolItemComponent> _waterPistolItemComponent;
};

}  // namespace game
