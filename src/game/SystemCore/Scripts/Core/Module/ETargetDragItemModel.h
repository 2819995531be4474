#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityElementType.h"

namespace engine {
class Sprite;
}

namespace game {

// One new part of the part puzzle as the car lists it: its picture and the outlined spot on the car.
struct ETargetDragItemModel {
    int Id = 0;
    EntityElementType Type = EntityElementType::corpys;
    const engine::Sprite* Icons = nullptr;
    engine::WeakRef<engine::GameObject> TagetObject;
};

}  // namespace game
