#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Physics/Collider2D.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"
#include "game/stations/cleaning/PistolType.h"

namespace game {

// The spray area of a spraying tool, on the object of its trigger collider. The tool switches it on only while
// it sprays; the stage points, the air-gun targets, the microbes and the engine's dust puffs react to it by kind.
class BubblePistolCollider : public AbstractEntityComponent {
public:
    // Scene values
    PistolType Type = PistolType::FoamPistol;
    engine::WeakRef<engine::Collider2D> _col;

    // The change takes effect at the next physics step; switching off delivers the exits there.
    void SetCollider(bool enable);
    bool IsSpraying() const;
};

}  // namespace game
