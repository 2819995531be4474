/*
 * Sets up the game scene so that a visit goes almost straight to the scanning stage, and plays the
 * finger there. The constructor cuts the stage list down to a setup stage and the real scanning
 * stage. StartVisit then starts the game, and RunToScanner steps on until the scanner can be
 * dragged, which the finger methods rely on.
 */
#include "ScanningRig.h"

#include <stdexcept>

#include "engine/Tween/Tween.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"

using namespace engine;
using namespace game;

namespace visit_test {

// Takes the arrival's place: changes the car, then asks for the next stage. An empty tweak, or a
// model that is not an EntityBaseModel, just skips the change.
void CarSetupStage::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    auto& modules = dynamic_cast<ModuleSystem&>(*system);
    modules.SetSettingsModuleAnimation(false, true, 0);
    if (auto* car = dynamic_cast<EntityBaseModel*>(model); car && tweak) tweak(*car);
    // The module system takes the next stage only once the visit has started, after this call.
    Tween::DelayedCall(*this, 0, [this] {
        // Looked up when the call fires, since the system may be gone by then.
        if (AbstarctSystemProvider* modules = System.Get()) modules->NextStage();
    });
}

ScanningRig::ScanningRig() {
    auto& modules = dynamic_cast<ModuleSystem&>(Modules());
    Transform* stages = modules.GetTransform().Find("Stages");
    _stage = modules.GetModule<ScanningModule>();
    if (!stages || !_stage) throw std::logic_error("the game scene has no scanning stage");
    auto& setup = Create("CarSetup", stages).AddComponent<CarSetupStage>();
    setup.Type = ModuleType::ClientArrival;
    _setup = &setup;
    // Replaces the scene's whole list. The setup stage must come first, so that the car is changed
    // before scanning starts.
    modules._allModulesList = {&setup, _stage.Get()};
}

void ScanningRig::StartVisit(const std::function<void(EntityBaseModel&)>& tweak) {
    // Must be set before StartGame, since the setup stage reads it when it is initialised.
    _setup->tweak = tweak;
    dynamic_cast<ModuleSystem&>(Modules()).StartGame(0);
    StepUntil([&] { return Stage().IsInitialize; }, 1);
}

void ScanningRig::RunToScanner() {
    StepUntil(
        [&] {
            // Step 2 begins before the scanner can be dragged, so its position and its enabled
            // collider are checked as well.
            Collider2D* collider = Scanner()._dragCollider.Get();
            return Stage().CurrentStep() == 2 && Scanner().GetTransform().Position() == Scanner()._startPos &&
                   collider && collider->Enabled();
        },
        6);
}

ScanningComponent& ScanningRig::Task() const {
    return *Stage().GetGameObject().GetComponentInChildren<ScanningComponent>(true);
}

SubScanningDraggableComponent& ScanningRig::Scanner() const {
    return *Task()._subProvider->GetSubModuleComponent<SubScanningDraggableComponent>();
}

EntityBaseModel& ScanningRig::ClientCar() const {
    return *dynamic_cast<EntityBaseModel*>(dynamic_cast<ModuleSystem&>(Modules()).Model.Get());
}

EScanningBrokenItemListComponent& ScanningRig::Broken() const {
    return *ClientCar().GetEntityComponent<EScanningBrokenItemListComponent>();
}

GameObject& ScanningRig::Target(int id) const {
    return *Broken().Parts.at(id).TargetPart.Get();
}

std::vector<int> ScanningRig::TargetIds() const {
    std::vector<int> ids;
    for (const ScanningDragModel& target : Scanner().ItemModel()) ids.push_back(target.Id);
    return ids;
}

void ScanningRig::Press(Vec3 world) {
    // Kept for Release(), which needs a position to lift the finger at and is given none.
    _finger = world;
    driver.PointerDownWorld(GameDriver::kGesturePointer, world);
    Step();
}

void ScanningRig::MoveFinger(Vec3 world) {
    _finger = world;
    driver.PointerMoveWorld(GameDriver::kGesturePointer, world);
    Step();
}

void ScanningRig::Release() {
    driver.PointerUpWorld(GameDriver::kGesturePointer, _finger);
    Step();
}

void ScanningRig::DragScannerTo(Vec3 world) {
    Press(Scanner().GetTransform().Position());
    MoveFinger(world);
}

void ScanningRig::FindTarget(int id) {
    DragScannerTo(Target(id).GetTransform().Position());
    Release();
}

}  // namespace visit_test
