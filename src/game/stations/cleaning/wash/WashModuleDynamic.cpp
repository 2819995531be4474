/*
 * Builds the five steps of the on-demand body wash, with a lift move at each end and the three
 * tool stages between them. The lift, the tutor and the car's part looks are fetched by separate
 * methods, and a step goes through Required when it uses one.
 */
#include "game/stations/cleaning/wash/WashModuleDynamic.h"

#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"

namespace game {

void WashModuleDynamic::Complete() {
    RemoveStation(*this);
}

void WashModuleDynamic::FetchCarComponents() {
    _modelChange = &CarPart<EModelChangeComponent>();
}

void WashModuleDynamic::FetchComponents(ModuleComponentProvider& components) {
    BodyWashModule::FetchComponents(components);
    _tutorWashModule = components.GetModuleComponent<TutorWashModuleComponent>();
    _elevatorComponent = components.GetModuleComponent<ElevatorComponent>();
}

void WashModuleDynamic::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        Groups().EnableModelElement(DefaultElement());
        Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::DownUp);
    });
    _componentsLogic.emplace_back([this] {
        StartFoam();
        // The tutor is armed after StartFoam, and the type picks the tutor stage that matches the
        // running one.
        Required(_tutorWashModule, "idle tutor").SetTutor(WashModuleComponentType::Bubble);
    });
    _componentsLogic.emplace_back([this] {
        // The part looks change before the brush stage starts, so the scrubbing takes place over
        // the repaired body.
        Required(_modelChange, "car's part looks").ChangeCompleteModule(Type);
        StartBrush();
        Required(_tutorWashModule, "idle tutor").SetTutor(WashModuleComponentType::Brush);
    });
    _componentsLogic.emplace_back([this] {
        StartWater();
        Required(_tutorWashModule, "idle tutor").SetTutor(WashModuleComponentType::Water);
    });
    _componentsLogic.emplace_back([this] {
        Groups().EnableModelElement(DefaultElement());
        Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::Up);
    });
}

}  // namespace game
