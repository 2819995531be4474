#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"

namespace game {

// One bolt of the wheel in the close-up window.
struct EBoltTargetModel {
    // An editor label; nothing reads it.
    int ID = 0;
    engine::WeakRef<engine::GameObject> TargetBolt;
};

}  // namespace game
