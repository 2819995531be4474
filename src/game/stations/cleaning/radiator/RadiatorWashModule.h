#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/cleaning/WashStationModule.h"
#include "game/stations/cleaning/radiator/BubbleRadiatorPistolItemComponent.h"
#include "game/stations/cleaning/radiator/CompressedAirGunComponent.h"
#include "game/stations/cleaning/radiator/WaterRadiatorPistolItemComponent.h"

namespace game {

// What the two forms of the radiator wash share: the air-gun, foam and water stages, each started in the car's
// radiator view, and the clean-up of a run that ended without its water stage. The car does not move.
class RadiatorWashModule : public WashStationModule {
protected:
    using WashStationModule::WashStationModule;

    void FetchComponents(ModuleComponentProvider& components) override;
    bool LastStagePlayed() const override;
    // Every radiator foam point cleared.
    void ClearUnwashed() override;

    const EParentElementModel& View() const { return Groups().RadiatorModelElement; }
    void StartAirGun();
    void StartFoam();
    void StartWater();

    engine::WeakRef<BubbleRadiatorPistolItemComponent> _bubblePistolItemComponent;
    engine::WeakRef<WaterRadiatorPistolItemComponent> _waterPistolItemComponent;
    engine::WeakRef<CompressedAirGunComponent> _compressedAirGunComponent;
};

}  // namespace game
