#pragma once

#include "game/stations/mechanical/engine/EngineStationGeometry.h"
#include "game/stations/tools/PistolToolsBuilder.h"
#include "game/visit/Hose/SubHoseRender.h"
#include "game/visit/Hose/SubHoseRendererComponent.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace game {

class EngineAirGunComponent;

// The air-gun step's scene values; the defaults are the engine station's, with the car's root at the origin.
struct AirGunStepLayout {
    PistolToolsLayout Tools{.HoseStart = EngineStationGeometry::kGunHoseStart,
                            .WorkPoint = EngineStationGeometry::kGunWork};
    int Smoke = 8;
    bool HoseUsed = true;
};

// The air-gun step as the station lists it; the references live as long as the built objects.
struct AirGunStep {
    EngineAirGunComponent& Step;
    AirGunTools Gun;
    SubHoseRender& Hose;
    SubHoseRendererComponent& HoseLine;
};

// Builds "AirGunStep" under `parent`: the step with its part provider, the air gun (BuildAirGunTools) and its hose
// from off-screen to the gun's handle, whose switch SubHoseRender is the last part; the puff pictures mech_smoke_0
// to mech_smoke_2.
AirGunStep BuildAirGunStep(engine::Engine& engine, engine::Transform& parent, const AirGunStepLayout& layout = {});

}  // namespace game
