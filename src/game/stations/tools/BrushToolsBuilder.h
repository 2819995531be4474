#pragma once

#include "engine/Core/Vec.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/tools/BrushBubbleCollider.h"
#include "game/stations/tools/SubBrushComponent.h"
#include "game/stations/tools/SubBrushDragComponent.h"
#include "game/stations/tools/SubBrushEffectComponent.h"
#include "game/stations/tools/SubBrushPulsarComponent.h"
#include "game/stations/tools/SubBrushRotateComponent.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class SubModuleProvider;

// Where a station puts the brush, in local positions under the builder's parent. The brush scrubs along x at the
// height of Target, so put Target at the height of the car's body.
struct BrushToolsLayout {
    engine::Vec3 Start{12, 0, 0};
    engine::Vec3 Target{4, 0, 0};
    engine::Vec3 End{-12, 0, 0};
    // Each follow step towards the finger.
    float TimeMove = 0.1f;
    // The flight back to Target after a release.
    float FlyBack = 0.3f;
    // The IsUsed of every part of the set.
    bool Used = true;
};

// The brush as its stage uses it; every reference lives as long as the built objects.
struct BrushTools {
    SubBrushDragComponent& Handle;
    SubBrushComponent& Brush;
    SubBrushRotateComponent& Rotate;
    SubBrushEffectComponent& Effect;
    SubBrushPulsarComponent& Pulsar;
    BrushBubbleCollider& Bubbles;
    BubblePistolCollider& Spray;
};

// The brush of a brush stage: its handle (hidden until SetDrag) and head, which carries the frames, the spray
// collider (WaterBrush), the BrushBubbleCollider and the soap particles; its start, target and end points; and
// the parts SubBrushComponent, SubBrushRotateComponent, SubBrushEffectComponent and SubBrushPulsarComponent, all
// listed in `provider` with their _subProvider set.
BrushTools BuildBrushTools(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                           const BrushToolsLayout& layout = {});

}  // namespace game
