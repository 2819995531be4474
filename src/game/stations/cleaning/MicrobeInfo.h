#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/stations/cleaning/MicrobeType.h"

namespace game {

class EMicrobeComponent;

// The microbe slots of one wash kind on a car: every slot baked into the car template, the regions and grid step
// they were laid out with, and the slots picked for the current run of that wash.
struct MicrobeInfo {
    MicrobeType ModuleType = MicrobeType::Wash;
    std::vector<engine::WeakRef<EMicrobeComponent>> MicrobePoint;
    std::vector<engine::WeakRef<engine::SpriteRenderer>> Microbe_Renderers;
    std::vector<engine::WeakRef<EMicrobeComponent>> CurrentMicrobePoint;
    std::vector<engine::Vec3> Microbe_Positions;
    engine::WeakRef<engine::GameObject> MicrobeParent;
    float MicrobePointRadius = 0;
};

}  // namespace game
