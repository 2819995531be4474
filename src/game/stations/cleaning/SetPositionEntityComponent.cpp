/*
 * Moves the station's car to the scene position that typeTypePosition picks, once, when the module
 * initialises its components.
 */
#include "game/stations/cleaning/SetPositionEntityComponent.h"

#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

void SetPositionEntityComponent::Initialize(AbstractModuleModel* module) {
    _module = module;
    // Module and car may each be null; the module is stored all the same and nothing moves.
    AbstractEntityModel* car = module ? module->Model.Get() : nullptr;
    if (car) car->GetTransform().SetPosition(SelectPosition());
}

engine::Vec3 SetPositionEntityComponent::SelectPosition() const {
    switch (typeTypePosition) {
        case SelectTypePosition::Left:
            return _left;
        case SelectTypePosition::Right:
            return _right;
        case SelectTypePosition::Bottom:
            return _bottom;
        case SelectTypePosition::Top:
            return _top;
        case SelectTypePosition::Center:
            return _center;
    }
    // The switch has no default, so an enumerator added without its own case ends here.
    return {};
}

}  // namespace game
