/*
 * Wraps the five wheel steps in two lift moves, which makes seven entries in _componentsLogic: 0
 * brings the car down, 1 to 5 play the steps, and 6 raises it. PrepareView readies the car's view,
 * and FetchComponents looks up the lift and the tutorial that the entries use when they run.
 */
#include "game/stations/mechanical/wheel/RemoveModuleDynamic.h"

#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectChangeItem.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/stations/mechanical/StationView.h"
#include "game/stations/mechanical/wheel/RemoveTutorComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/StageServices.h"

namespace game {

void RemoveModuleDynamic::Complete() {
    StageModules(*this).RemoveStage(*this, [this] { OnComplete.Invoke(); });
}

void RemoveModuleDynamic::Prepare() {
    PrepareView();
}

// Works on the view the car keeps for this station's Type. Without one nothing is changed, so the
// parent is not activated and no look is copied.
void RemoveModuleDynamic::PrepareView() {
    ESelectChangeModel* view = CarPart<ESelectChangeItem>(*this).GetModel(Type);
    if (!view) return;
    if (engine::GameObject* parent = view->Model.ParentObject.Get()) parent->SetActive(true);
    if (engine::Transform* frame = view->Frame.Get()) frame->SetLocalScale({0, 0, 0});
    MirrorCarLook(CarPart<EModelChangeComponent>(*this), *view);
}

void RemoveModuleDynamic::FetchComponents(ModuleComponentProvider& components) {
    _elevatorComponent = components.GetModuleComponent<ElevatorComponent>();
    _removeTutorComponent = components.GetModuleComponent<RemoveTutorComponent>();
}

// The number is a TutorRemoveType value, which the tutorial uses as an index into its own list of
// stages.
void RemoveModuleDynamic::SetTutor(int type) {
    Required(_removeTutorComponent, "wheel tutorial").SetTutor(static_cast<TutorRemoveType>(type));
}

void RemoveModuleDynamic::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        // The default model element is enabled before the lift gets its order to move.
        Groups().EnableModelElement(Groups().DefaultElement);
        Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::DownUp);
    });
    _componentsLogic.emplace_back([this] {
        // The step starts before its tutorial stage, here and in the four entries below, because
        // the stage takes its tools and targets from the step.
        StartJack();
        SetTutor(static_cast<int>(TutorRemoveType::Jack));
    });
    _componentsLogic.emplace_back([this] {
        StartWrench();
        SetTutor(static_cast<int>(TutorRemoveType::Wrench));
    });
    _componentsLogic.emplace_back([this] {
        StartOldWheel();
        SetTutor(static_cast<int>(TutorRemoveType::BrokenWheel));
    });
    _componentsLogic.emplace_back([this] {
        StartNewWheel();
        SetTutor(static_cast<int>(TutorRemoveType::NewWheel));
    });
    _componentsLogic.emplace_back([this] {
        StartBolts();
        SetTutor(static_cast<int>(TutorRemoveType::Bolt));
    });
    // No tutorial is armed here; the child has nothing left to do.
    _componentsLogic.emplace_back([this] { Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::Up); });
}

}  // namespace game
