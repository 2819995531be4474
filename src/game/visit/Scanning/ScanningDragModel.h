#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"

namespace game {

// One target of the scanner: a broken part of the car as its scanning list names it.
struct ScanningDragModel {
    // The target's index in the car's scanning list (EScanningBrokenItemListComponent::Parts).
    int Id = 0;
    // The target's TargetPart object; the scanner's reach is measured to it.
    engine::WeakRef<engine::GameObject> TargetObject;
    bool IsDetected = false;
};

}  // namespace game
