/*
 * Looks up the three radiator stages, starts them on request and clears the foam points after an
 * unfinished run. The stages are held by weak references, so each Start method goes through
 * Required before using one. The derived modules decide when the Start methods run.
 */
#include "game/stations/cleaning/radiator/RadiatorWashModule.h"

#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"

namespace game {

void RadiatorWashModule::FetchComponents(ModuleComponentProvider& components) {
    _bubblePistolItemComponent = components.GetModuleComponent<BubbleRadiatorPistolItemComponent>();
    _waterPistolItemComponent = components.GetModuleComponent<WaterRadiatorPistolItemComponent>();
    _compressedAirGunComponent = components.GetModuleComponent<CompressedAirGunComponent>();
}

bool RadiatorWashModule::LastStagePlayed() const {
    // A water stage that is absent counts as not played.
    const WaterRadiatorPistolItemComponent* water = _waterPistolItemComponent.Get();
    return water && water->Play;
}

void RadiatorWashModule::ClearUnwashed() {
    for (const auto& ref : CarPart<ECreatStagePointComponent>().RadiatorFoamPoints) {
        if (EFoamPointComponent* point = ref.Get()) point->Clear();
    }
}

void RadiatorWashModule::StartAirGun() {
    CompressedAirGunComponent& airGun = Required(_compressedAirGunComponent, "air-gun stage");
    // The stage gets its view before it starts, since its start already sets up the tools and
    // targets; the foam and water starts keep the same order.
    airGun.SetParentSetting(&View());
    airGun.SetAirGunItem();
}

void RadiatorWashModule::StartFoam() {
    BubbleRadiatorPistolItemComponent& foam = Required(_bubblePistolItemComponent, "foam stage");
    foam.SetParentSetting(&View());
    foam.SetBubblePistolItem();
}

void RadiatorWashModule::StartWater() {
    WaterRadiatorPistolItemComponent& water = Required(_waterPistolItemComponent, "water stage");
    water.SetParentSetting(&View());
    water.SetWaterPistolItem();
}

}  // namespace game
