/*
 * Brings a puzzle station into running order and gives its steps access to what they use.
 * Initialized stores links to the car's groups and to three components; the lambdas of the derived
 * form read them back through Groups, Removable, Setting and Move when a step runs, so the links
 * must be set before StartModule.
 */
#include "game/stations/bodywork/puzzle/PuzzleStation.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AbstarctSystemProvider.h"
#include "game/visit/StageServices.h"

namespace game {

void PuzzleStation::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    // Model is stored before this, as CarPart is given only this station to find the car by.
    _groups = &CarPart<ESelectParentElementComponent>(*this);
    ModuleComponentProvider& components = Required(ComponentProvider, "component registry");
    components.Initialize();
    _removableItemComponent = components.GetModuleComponent<RemovableItemComponent>();
    _settingItemPointComponent = components.GetModuleComponent<SettingItemPointComponent>();
    _moveAnimationComponent = components.GetModuleComponent<MoveAnimationComponent>();
    // StartModule runs the first step, so by then the list must be filled, the object active and
    // the work of BeforeStart done.
    BuildSteps();
    GetGameObject().SetActive(true);
    BeforeStart();
    StartModule();
}

void PuzzleStation::ClearModule() {
    ClearSteps();
}

ESelectParentElementComponent& PuzzleStation::Groups() const {
    return Required(_groups, "car's view groups");
}

RemovableItemComponent& PuzzleStation::Removable() const {
    return Required(_removableItemComponent, "pull task");
}

SettingItemPointComponent& PuzzleStation::Setting() const {
    return Required(_settingItemPointComponent, "fit task");
}

MoveAnimationComponent& PuzzleStation::Move() const {
    return Required(_moveAnimationComponent, "car move");
}

}  // namespace game
