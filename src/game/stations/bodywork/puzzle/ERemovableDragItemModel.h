#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Physics/Rigidbody2D.h"
#include "engine/Render/SpriteRenderer.h"

namespace engine {
class Sprite;
}

namespace game {

// One part of the car that can be pulled off in the part puzzle.
struct ERemovableDragItemModel {
    int Id = 0;
    engine::WeakRef<engine::SpriteRenderer> ThisSprite;
    // The part's broken look; sprites live as long as the catalog.
    const engine::Sprite* RemoveSprite = nullptr;
    // Takes the touch; off until the pull task switches the chosen parts on.
    engine::WeakRef<engine::Collider2D> Collider;
    // Not dynamic until the part comes off.
    engine::WeakRef<engine::Rigidbody2D> Body;
    engine::WeakRef<engine::GameObject> ThisObject;
    // Read by no operation.
    engine::WeakRef<engine::GameObject> BrokenEntityElement;
};

}  // namespace game
