#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/mechanical/engine/Bottle.h"
#include "game/stations/mechanical/engine/MechaEngine.h"
#include "game/stations/mechanical/engine/PistonEngine.h"

namespace game {

// One filler of the car's engine, on an object whose 2D collider the bottles' triggers find: its fluid, the mouth a
// poured bottle jumps to, its cap, its fluid level between empty and full, and what the engine run moves on it.
class EEngineColliderComponent : public AbstractEntityComponent {
public:
    // Scene values
    Bottle Type = Bottle::WashBottle;
    engine::WeakRef<engine::Transform> Target;
    engine::WeakRef<engine::GameObject> Cup;
    // Optional: turned by the engine run.
    engine::WeakRef<engine::Transform> Propeller;
    // Pumped by the engine run when there are exactly two.
    std::vector<PistonEngine> Pistons;
    MechaEngine MechaEngines;
    // Local positions of the fluid level: empty, full.
    engine::Vec3 _startPos;
    engine::Vec3 _endPos;
    engine::WeakRef<engine::Transform> _liquid;

    void SetCup(bool enable);
    // The level at empty when `enable`, at full otherwise.
    void SetLiquid(bool enable);
    // The level at `filling` (clamped to 0..1) of the way from empty to full.
    void LiquidFilling(float filling);

    // The cap is on whenever the filler shows.
    void OnEnable() override { SetCup(true); }
};

}  // namespace game
