/*
 * Looks up the body wash's components, starts its foam, brush and water stages, and cleans the car
 * after an unfinished run. The Start methods share one pattern: get the stage through Required,
 * give it the default view, then start it. The order of the stages is left to the derived modules.
 */
#include "game/stations/cleaning/wash/BodyWashModule.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"

namespace game {

void BodyWashModule::FetchComponents(ModuleComponentProvider& components) {
    // This and the next reference are not used by the methods here; they are fetched for the
    // derived forms, which move the car.
    _moveAnimationComponent = components.GetModuleComponent<MoveAnimationComponent>();
    _setPositionEntityComponent = components.GetModuleComponent<SetPositionEntityComponent>();
    _bubblePistolItemComponent = components.GetModuleComponent<BubbleWashPistolItemComponent>();
    _brushItemItemComponent = components.GetModuleComponent<BrushItemComponent>();
    _waterPistolItemComponent = components.GetModuleComponent<WaterWashPistolItemComponent>();
}

bool BodyWashModule::LastStagePlayed() const {
    // An absent water stage counts as not played.
    const WaterWashPistolItemComponent* water = _waterPistolItemComponent.Get();
    return water && water->Play;
}

void BodyWashModule::ClearUnwashed() {
    for (const auto& ref : CarPart<ECreatStagePointComponent>().FoamPoints) {
        if (EFoamPointComponent* point = ref.Get()) point->Clear();
    }
    const MicrobeInfo* microbes = CarPart<EMicrobeCreatePointComponent>().Info(MicrobeType::Wash);
    // The points are cleared by now, so a car without wash microbes needs nothing more.
    if (!microbes) return;
    for (const auto& ref : microbes->CurrentMicrobePoint) {
        // The microbes are only deactivated; they stay in the car's list.
        if (EMicrobeComponent* microbe = ref.Get()) microbe->GetGameObject().SetActive(false);
    }
}

void BodyWashModule::StartFoam() {
    BubbleWashPistolItemComponent& foam = Required(_bubblePistolItemComponent, "foam stage");
    foam.SetParentSetting(&DefaultElement());
    foam.SetBubblePistolItem();
}

void BodyWashModule::StartBrush() {
    BrushItemComponent& brush = Required(_brushItemItemComponent, "brush stage");
    brush.SetParentSetting(&DefaultElement());
    brush.SetBrushItem();
}

void BodyWashModule::StartWater() {
    WaterWashPistolItemComponent& water = Required(_waterPistolItemComponent, "water stage");
    water.SetParentSetting(&DefaultElement());
    water.SetWaterPistolItem();
}

}  // namespace game
