#pragma once

#include <functional>

#include "engine/Core/Vec.h"
#include "game/stations/mechanical/engine/Bottle.h"
#include "game/stations/mechanical/engine/EEngineColliderComponent.h"
#include "game/stations/mechanical/engine/EngineTutorComponent.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/stations/mechanical/engine/SubBottleDraggableComponent.h"
#include "game/stations/mechanical/engine/SubBottlePulsarComponent.h"
#include "game/stations/mechanical/engine/SubEngineAnimationComponent.h"
#include "game/stations/mechanical/engine/SubLiquidFillingComponent.h"
#include "support/EngineStationPlay.h"
#include "support/StationScene.h"

namespace stations_test {

// The real game scene with the real engine station (its fixed-route or its on-demand template) as the visit's only
// stage, played by finger. `tune` sets the station's scene values before the visit starts.
class EngineScene : public testing_support::StationScene {
protected:
    void Build(bool onDemand, const std::function<void(game::AbstractModuleModel&)>& tune = {});
    // Starts a visit with the car of `type` and plays the first three steps by finger, until the bottles take
    // touches.
    void PlayToBottles(game::EntitySelectType type = game::EntitySelectType::PassengerCar);

    template <class T>
    T& StepPart() const {
        return *Stage().ComponentProvider->GetModuleComponent<T>();
    }
    game::PourOilComponent& Fluids() const { return StepPart<game::PourOilComponent>(); }
    template <class T>
    T& FluidsPart() const {
        return *Fluids()._subProvider->GetSubModuleComponent<T>();
    }
    game::SubBottleDraggableComponent& BottleOf(game::Bottle type) const;
    game::EEngineColliderComponent& FillerOf(game::Bottle type) const;
    // Drags the bottle so that it ends over `at` and lets it go there.
    void DropBottle(game::Bottle type, engine::Vec3 at);
    bool CapShown(game::Bottle type) const { return FillerOf(type).Cup->ActiveSelf(); }
    float Level(game::Bottle type) const;

    std::unique_ptr<testing_support::EngineStationPlay> play;
};

}  // namespace stations_test
