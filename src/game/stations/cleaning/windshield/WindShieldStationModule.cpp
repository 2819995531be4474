/*
 * Launches the foam and water stages over one windshield view and tidies the car's windshield when
 * asked. FetchComponents keeps both stage components as weak references, which StartFoam,
 * StartWater and LastStagePlayed resolve only when they are used. Both starts hand over the view
 * first and launch the stage second.
 */
#include "game/stations/cleaning/windshield/WindShieldStationModule.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"

namespace game {

void WindShieldStationModule::FetchComponents(ModuleComponentProvider& components) {
    _bubblePistolItemComponent = components.GetModuleComponent<BubbleWindPistolItemComponent>();
    _waterPistolItemComponent = components.GetModuleComponent<WaterWindPistolItemComponent>();
}

bool WindShieldStationModule::LastStagePlayed() const {
    // A missing water component counts as a stage that has not played.
    const WaterWindPistolItemComponent* water = _waterPistolItemComponent.Get();
    return water && water->Play;
}

void WindShieldStationModule::ClearUnwashed() {
    auto& sets = CarPart<ECreatStagePointComponent>();
    for (const auto* list : {&sets.WindShieldPoints, &sets.WindShieldDirtPoints}) {
        for (const auto& ref : *list) {
            if (EFoamPointComponent* point = ref.Get()) point->Clear();
        }
    }
    const MicrobeInfo* microbes = CarPart<EMicrobeCreatePointComponent>().Info(MicrobeType::WindShield);
    // Without windshield microbe data the method ends here, with the points above already cleared.
    if (!microbes) return;
    for (const auto& ref : microbes->CurrentMicrobePoint) {
        // The microbe's object is switched off and not destroyed, so the references in
        // CurrentMicrobePoint stay usable.
        if (EMicrobeComponent* microbe = ref.Get()) microbe->GetGameObject().SetActive(false);
    }
}

void WindShieldStationModule::StartFoam() {
    BubbleWindPistolItemComponent& foam = Required(_bubblePistolItemComponent, "foam stage");
    foam.SetParentSetting(&View());
    foam.SetBubblePistolItem();
}

void WindShieldStationModule::StartWater() {
    WaterWindPistolItemComponent& water = Required(_waterPistolItemComponent, "water stage");
    water.SetParentSetting(&View());
    water.SetWaterPistolItem();
}

}  // namespace game
