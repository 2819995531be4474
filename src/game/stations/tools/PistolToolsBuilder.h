#pragma once

#include "engine/Core/Transform.h"
#include "engine/Core/Vec.h"
#include "game/stations/cleaning/BubblePistolCollider.h"
#include "game/stations/tools/SubAirGunPistolComponent.h"
#include "game/stations/tools/SubBubbleEffectComponent.h"
#include "game/stations/tools/SubBubblePistolComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/SubPistolPulsarComponent.h"

namespace engine {
class Engine;
}

namespace game {

class SubModuleProvider;

// Where a station puts a foam pistol or an air gun, in local positions under the builder's parent.
struct PistolToolsLayout {
    // The handle's rest position (its _position): where the tool comes from and goes back to. A station's hose
    // starts here.
    engine::Vec3 HoseStart{-9.5f, -4.5f, 0};
    // The working point where the tool rests while ready; the bob rises from its height.
    engine::Vec3 WorkPoint{-4.5f, -2.5f, 0};
    float TimeDown = 0.5f;
    // The flight back to the working point after a release.
    float FlyBack = 0.3f;
    float SprayRadius = 0.45f;
    // The IsUsed of every part of the set.
    bool Used = true;
};

// One pistol-type tool as its stage uses it; every reference lives as long as the built objects.
template <class Tool>
struct PistolTools {
    SubPistolDragComponent& Handle;
    Tool& Pistol;
    SubPistolPulsarComponent& Pulsar;
    SubBubbleEffectComponent& Effect;
    BubblePistolCollider& Spray;
    engine::Transform& WorkPoint;
    // An empty point at the hose start, where a station's hose begins.
    engine::Transform& HoseStart;
};
using FoamPistolTools = PistolTools<SubBubblePistolComponent>;
using AirGunTools = PistolTools<SubAirGunPistolComponent>;

// The foam pistol of a foam stage: its handle (hidden until SetDrag) with the spray collider (FoamPistol) and the
// spray particles, its working point, and the parts SubBubblePistolComponent, SubPistolPulsarComponent and
// SubBubbleEffectComponent. Every part goes into `provider`'s list with its _subProvider set, so the stage
// component reaches them once the provider is initialised. The stage's hose is not part of the set.
FoamPistolTools BuildFoamPistolTools(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                                     const PistolToolsLayout& layout = {});
// The same set with the air gun (SubAirGunPistolComponent). Its spray collider's kind is FoamPistol: the air-gun
// targets and the dust puffs react to any kind, and the radiator dirt is marked as done for it.
AirGunTools BuildAirGunTools(engine::Engine& engine, engine::Transform& parent, SubModuleProvider& provider,
                             const PistolToolsLayout& layout = {});

}  // namespace game
