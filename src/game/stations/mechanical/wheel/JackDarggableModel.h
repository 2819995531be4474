#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/SpriteRenderer.h"

namespace game {

// The jack as its drag, pump and rise parts see it; each part holds the same references.
struct JackDarggableModel {
    // Not read.
    engine::WeakRef<engine::GameObject> DraggebleObj;
    // The drag handle's and the pump arm's colliders.
    engine::WeakRef<engine::Collider2D> DraggableCollider;
    engine::WeakRef<engine::Collider2D> ClickCollider;
    // The top plate that meets the car.
    engine::WeakRef<engine::SpriteRenderer> TopPanelJack;
    // Not read.
    engine::WeakRef<engine::SpriteRenderer> BottomPanelJack;
    // The pump arm.
    engine::WeakRef<engine::SpriteRenderer> ArmPanelJack;
    // The outline under the car that shows where the jack goes.
    engine::WeakRef<engine::SpriteRenderer> Silhouette;

    // A collider that is set is switched on or off.
    static void Switch(const engine::WeakRef<engine::Collider2D>& collider, bool enabled) {
        if (engine::Collider2D* c = collider.Get()) c->SetEnabled(enabled);
    }
};

}  // namespace game
