/*
 * Assembles the air-gun step from its component, puff pictures, gun tools and hose. The gun is
 * built before the hose because the hose line takes the transform of the gun's handle.
 */
#include "game/stations/mechanical/engine/AirGunStepBuilder.h"

#include <string>

#include "engine/Core/Engine.h"
#include "engine/Render/SpriteCatalog.h"
#include "game/stations/mechanical/MechanicalBuilding.h"
#include "game/stations/mechanical/engine/EngineAirGunComponent.h"
#include "game/visit/Hose/HoseTemplate.h"

namespace game {

namespace {

constexpr int kPuffPictures = 3;

// Places the hose's points relative to the gun's HoseStart: for a gun at (10, 4, 0) the start is
// (13, 2, 0), the anchors are (11.5, 2, 0) and (10, 3, 0), and the end is the gun itself.
HoseLayout GunHose(const AirGunStepLayout& layout) {
    engine::Vec3 gun = layout.Tools.HoseStart;
    HoseLayout hose;
    hose.Start = gun + engine::Vec3{3, -2, 0};
    hose.StartAnchor = gun + engine::Vec3{1.5f, -2, 0};
    hose.EndAnchor = gun + engine::Vec3{0, -1, 0};
    hose.End = gun;
    hose.IsUsed = layout.HoseUsed;
    return hose;
}

}  // namespace

AirGunStep BuildAirGunStep(engine::Engine& engine, engine::Transform& parent, const AirGunStepLayout& layout) {
    auto [host, step, provider] = MechanicalBuilding::Step<EngineAirGunComponent>(engine, "AirGunStep", parent);
    step._smoke = layout.Smoke;
    engine::SpriteCatalog& catalog = engine::SpriteCatalog::Of(engine);
    for (int k = 0; k < kPuffPictures; ++k) step._smokeSprite.push_back(catalog.Get("mech_smoke_" + std::to_string(k)));
    AirGunTools gun = BuildAirGunTools(engine, host.GetTransform(), provider, layout.Tools);
    auto& line = BuildHose(engine, host.GetTransform(), GunHose(layout), &gun.Handle.GetTransform());
    SubHoseRender& hose = AddHoseSwitch(host, line, layout.HoseUsed);
    // The hose switch is linked both ways by hand: it gets the provider, and the provider's list
    // gets it.
    hose._subProvider = &provider;
    provider.Components.emplace_back(&hose);
    return {step, gun, hose, line};
}

}  // namespace game
