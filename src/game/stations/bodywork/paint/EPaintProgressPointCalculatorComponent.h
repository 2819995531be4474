#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// Where the paint task's progress points lie on the car: local positions in the body's space, baked into the car
// template. The points themselves are made by the paint layer, as children of the body, for each run.
class EPaintProgressPointCalculatorComponent : public AbstractEntityComponent {
public:
    // Scene values
    // The body picture; the points become children of its object.
    engine::WeakRef<engine::SpriteRenderer> TargetSpriteRenderer;
    // Not read by anything.
    int ProgressPointsCount = 100;
    std::vector<engine::Vec3> ProgressPoints;
};

}  // namespace game
