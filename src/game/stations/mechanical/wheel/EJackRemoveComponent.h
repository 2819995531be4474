#pragma once

#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// Marks a car the wheel station can jack up; it carries nothing.
class EJackRemoveComponent : public AbstractEntityComponent {};

}  // namespace game
