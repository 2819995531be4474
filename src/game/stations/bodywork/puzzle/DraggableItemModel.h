#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Enums/EntityElementType.h"
#include "game/stations/bodywork/puzzle/SubTargetModel.h"

namespace game {

// One shelf slot: set in the scene, then filled for a part by SetDragModel.
struct DraggableItemModel {
    EntityElementType Type = EntityElementType::corpys;
    engine::WeakRef<engine::SpriteRenderer> Icons;
    // A box collider wherever the icon resize is on.
    engine::WeakRef<engine::Collider2D> Collider;
    // The slot's scale while it is dragged.
    engine::Vec3 ScaleModiffer{1, 1, 1};
    engine::WeakRef<engine::GameObject> ThisObject;
    SubTargetModel TargetObject;
    // A wheel's second spot: the other wheel's.
    SubTargetModel SubTargetObject;
};

}  // namespace game
