#pragma once

#include <vector>

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/SystemCore/Scripts/Core/Entity/AbstractEntityComponent.h"

namespace game {

// Where the rust stains lie on the car: local positions in the body's space, baked into the car template. The
// stains themselves are made by the derust layer, as children of the body, for each run.
class ERustPointCalculatorComponent : public AbstractEntityComponent {
public:
    // Scene values
    // The body picture; the stains and the rust microbes become children of its object.
    engine::WeakRef<engine::SpriteRenderer> TargetSpriteRenderer;
    // Not read by anything.
    int RustPointsCount = 100;
    std::vector<engine::Vec3> RustPoints;
};

}  // namespace game
