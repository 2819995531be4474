/*
 * Sets the stage up as an ordered list of steps and starts the first. Each step only sets a
 * component going; the component later reports its end through CompleteComponents(), and that
 * moves the stage on. Initialized gathers the components before the steps that use them can run,
 * and ClearModule undoes the setup.
 */
#include "game/visit/Scanning/ScanningModule.h"

#include <stdexcept>

#include "engine/Core/GameObject.h"
#include "game/Plugins/SpineAnimationPlugin/Generated/AnimationEnum/Car_1_SkeletonData.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystem.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleRoot.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/visit/StageServices.h"

namespace game {

void ScanningModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    // Stored first, because the car lookups below start from the module's model.
    Model = model;
    System = system;
    StageModules(*this).SetSettingsModuleAnimation(false, true, 0);
    ModuleRoot(*this).GetSystem<GenerationSystem>().UpdateGenerationSetSpineSkin();
    ModuleComponentProvider& components = Required(ComponentProvider, "component registry");
    components.Initialize();
    _spineEntityComponent = &CarPart<ESpineComponent>(*this);
    // A car without an animation launcher is accepted and simply does not play the idle. The enum
    // entry's name serves as the animation's name.
    if (LauncherSkeletonAnimation* car = _spineEntityComponent->LauncherAnimation.Get()) {
        car->PlayAnimations(engine::EnumName(SpineCustom::Enum::Car_1_SkeletonData::Idle_Obves), false, 1);
    }
    _moveAnimationComponent = components.GetModuleComponent<MoveAnimationComponent>();
    _scanningCustomizationsComponent = components.GetModuleComponent<ScanningCustomizationsComponent>();
    _scanningComponent = components.GetModuleComponent<ScanningComponent>();
    _selectModuleComponent = components.GetModuleComponent<SelectModuleComponent>();
    // The list has to be filled before StartModule() below, which runs its first entry.
    AddSteps();
    GetGameObject().SetActive(true);
    IsInitialize = true;
    ForbidTimerBlock();
    StartModule();
}

// The steps run in the order they are added here. Each one looks up the car's groups when it runs
// instead of capturing them now, so no reference to a car part is held from one step to the next.
void ScanningModule::AddSteps() {
    _componentsLogic.emplace_back([this] {
        auto& groups = CarPart<ESelectParentElementComponent>(*this);
        MoveAnimationComponent& move = Required(_moveAnimationComponent, "move-in");
        move.SetSettingsAnimation(groups.DefaultElement, false);
        move.MoveAnimation();
    });
    _componentsLogic.emplace_back([this] {
        auto& groups = CarPart<ESelectParentElementComponent>(*this);
        groups.EnableModelElement(groups.DefaultElement);
        Required(_scanningCustomizationsComponent, "body-kit fade").DisableCustomizationObjects();
    });
    _componentsLogic.emplace_back([this] {
        auto& groups = CarPart<ESelectParentElementComponent>(*this);
        // The group is shown before the task starts, and ScanningComponent::Left() hides it again.
        // A car without this object still gets its task.
        if (engine::GameObject* scanning = groups.ScaningPartsModelElement.ParentObject.Get()) {
            scanning->SetActive(true);
        }
        Required(_scanningComponent, "scanning task").StartComponent();
    });
    _componentsLogic.emplace_back([this] { StartSelectModule(); });
}

void ScanningModule::StartSelectModule() {
    Required(_selectModuleComponent, "station choice").StartComponent();
}

void ScanningModule::NextModule() {
    // Works only while the stage is set up, since ClearModule() drops the system.
    Required(System, "module system").NextStage();
}

void ScanningModule::ClearModule() {
    // A stage that was never initialised has no steps or system to drop, so the call does nothing.
    if (!IsInitialize) return;
    ClearSteps();
    System.Reset();
}

}  // namespace game
