#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractSubModuleComponent.h"

namespace game {

// The bottles' row layout: the bottles are spaced along _offset in local positions, in a shuffled order while the
// part is on and in the given order while it is off. Unlike the other row layout it shifts the bottles either way.
class SubRandomBottlePositionComponent : public AbstractSubModuleComponent {
public:
    // Scene values
    engine::Vec3 _offset;

    // On: the order is drawn one entry at a time, each a uniform pick (Random::Range(0, remaining)) among the
    // entries not yet drawn. Then each transform in that order moves by _offset times the count, which grows by 1
    // per transform. Missing transforms take their turn in the order but are not moved.
    virtual void SetElementPosition(const std::vector<engine::WeakRef<engine::Transform>>& transList);
    // The count starts again from 0.
    void Clear() override { _count = 0; }

    int Count() const { return _count; }

private:
    std::vector<engine::WeakRef<engine::Transform>> Shuffled(
        const std::vector<engine::WeakRef<engine::Transform>>& transList) const;

    int _count = 0;
};

}  // namespace game
