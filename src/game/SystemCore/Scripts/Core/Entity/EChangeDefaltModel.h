#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EChangeDefaultItem.h"

namespace game {

// A view of the car: its root and the parts shown in it. The parts of a station view correspond, by position, to
// the parts of the car's default view.
struct EChangeDefaltModel {
    engine::WeakRef<engine::GameObject> ParentObject;
    std::vector<EChangeDefaultItem> DefaultItems;
};

}  // namespace game
