#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "engine/Render/LineRenderer.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/SubWaterEffectComponent.h"
#include "game/stations/tools/SubWaterLineComponent.h"
#include "game/stations/tools/SubWaterPistolComponent.h"
#include "game/stations/tools/SubWaterPistolPulsarComponent.h"

namespace engine {
class Engine;
}

namespace game {

class SubModuleProvider;

// Where a station puts the water pistol, in local positions under the builder's parent.
struct WaterPistolToolsLayout {
    // Where the pistol body rests during the stage, and where it is parked (it flies in from there).
    engine::Vec3 Rest{-7, 2.5f, 0};
    engine::Vec3 Park{-13, 2.5f, 0};
    // The aiming point's rest: its _position and, in the world as built, its StartPos. Build the set where it
    // plays, since StartPos is a world position.
    engine::Vec3 AimRest{-4, 0, 0};
    // The aiming point's flight back after a release.
    float FlyBack = 0.3f;
    float SprayRadius = 0.45f;
    // The nozzle: the jet's first point, up the body's y axis.
    float Nozzle = 0.55f;
    // The IsUsed of every part of the set.
    bool Used = true;
};

// The water pistol as its stage uses it; every reference lives as long as the built objects.
struct WaterPistolTools {
    SubPistolDragComponent& Aim;
    SubWaterPistolComponent& Pistol;
    SubWaterLineComponent& Line;
    SubWaterEffectComponent& Effect;
    SubWaterPistolPulsarComponent& Pulsar;
    BubblePistolCollider& Spray;
    engine::Transform& Body;
};

// The water pistol of a water stage: the pistol body (hidden at its park) carrying the jet and its mask line, the
// aiming point (hidden until SetPistol) carrying the spray collider (WaterPistol) and the spray particles, the
// splash (a skeleton of "s", hidden until the jet first reaches out), the rest and park points, and the parts
// SubWaterPistolComponent, SubWaterLineComponent, SubWaterEffectComponent and SubWaterPistolPulsarComponent, all
// listed in `provider` with their _subProvider set. The aiming point sits beside the body, never under it.
WaterPistolTools BuildWaterPistolTools(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                                       const WaterPistolToolsLayout& layout = {});

// A jet line `name` on a pistol body: local space, two points at the nozzle (`nozzle` up the body), `width` wide,
// drawn with the catalog's `texture`, just under the tools. A ghost jet uses it too. Lives as long as `body`.
engine::LineRenderer& BuildJetLine(engine::Engine& engine, engine::Transform& body, const char* name,
                                   const char* texture, float width, float nozzle);

}  // namespace game
