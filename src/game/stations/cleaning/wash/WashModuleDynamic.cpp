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
    _elevatorComponent = components.GetModuleComponent<ElevatorComponent>();
}

void WashModuleDynamic::BuildSteps() {
    _componentsLogic.emplace_back([this] {
        Groups().EnableModelElement(DefaultElement());
        Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::DownUp);
    });
    _componentsLogic.emplace_back([this] { StartFoam(); });
    _componentsLogic.emplace_back([this] {
        Required(_modelChange, "car's part looks").ChangeCompleteModule(Type);
        StartBrush();
    });
    _componentsLogic.emplace_back([this] { StartWater(); });
    _componentsLogic.emplace_back([this] {
        Groups().EnableModelElement(DefaultElement());
        Required(_elevatorComponent, "lift").ElevatorMove(ElevatorMoveType::Up);
    });
}

}  // namespace game
