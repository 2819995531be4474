#pragma once

#include "engine/Core/TypeRegistry.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"

namespace game {

// The root of a car template and of its copy: the car type and the registry of the car's components by their
// exact run-time class.
class EntityBaseModel : public AbstractEntityModel {
public:
    // Scene values
    EntitySelectType EntityType = EntitySelectType::PassengerCar;

    // Registers every component of ComponentProvider in list order; the components are not initialised. A second
    // component of one class stops the loop: "Initialize error. Name {0} : Error {1}" is logged and the error is
    // thrown on (the components before it stay registered).
    void Initialize() override;

    // The component registered under exactly T, or null. Valid within the current call.
    template <class T>
    T* GetEntityComponent() const {
        return Components.Get<T>();
    }

private:
    engine::TypeRegistry<AbstractEntityComponent> Components{
        "Components", engine::TypeRegistry<AbstractEntityComponent>::Duplicates::Throw};
};

}  // namespace game
