#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"

namespace game {

// What a move of the car animates: the object that moves and, when IsRotationObject is on, the two wheels that
// spin during the move.
struct EntityMoveAnimationModel {
    bool IsRotationObject = false;
    engine::WeakRef<engine::GameObject> BaseParentMovement;
    engine::WeakRef<engine::GameObject> RotationObjectLeft;
    engine::WeakRef<engine::GameObject> RotationObjectRight;
};

}  // namespace game
