#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EElementList.h"

namespace game {

// A named group of the car: its root object and its child elements.
struct EParentElementModel {
    engine::WeakRef<engine::GameObject> ParentObject;
    std::vector<EElementList> ChildElements;
};

}  // namespace game
