#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"

namespace game {

// The wrench as its drag part sees it.
struct WrenchDraggableModel {
    // Not read.
    engine::WeakRef<engine::GameObject> WrenchObject;
    engine::WeakRef<engine::Collider2D> WrenchDraggableCollider;
    // The bolt being turned; set at each bolt's start.
    engine::WeakRef<engine::GameObject> TargetObject;
};

}  // namespace game
