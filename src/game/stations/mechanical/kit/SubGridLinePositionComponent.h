#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Vec.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The row layout of the bolts and the gears: each object placed moves in world space by _offset times the number
// placed before it since the count was last reset. Off: nothing moves and nothing is counted.
class SubGridLinePositionComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::Vec3 _offset;

    // Setting it true starts the count again from 0; the steps that use the layout set it when they initialise.
    bool First() const { return _first; }
    void SetFirst(bool first);

    virtual void SetElementPosition(engine::GameObject& obj);
    // The count starts again from 0.
    void Clear() override { _count = 0; }

    int Count() const { return _count; }

private:
    int _count = 0;
    bool _first = false;
};

}  // namespace game
