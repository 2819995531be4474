#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/Sprite.h"
#include "game/timer/ActionName.h"

namespace Tolmar::Timer {

// One kid action of the picker: its picture and, optionally, its animated figure. The sprite is owned by the
// catalog.
struct SelectActionModel {
    ActionName Type = ActionName::none;
    const engine::Sprite* SelectSprite = nullptr;
    engine::WeakRef<engine::GameObject> SpineObject;
};

}  // namespace Tolmar::Timer
