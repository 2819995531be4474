#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/cleaning/SetPositionEntityComponent.h"
#include "game/stations/cleaning/WashStationModule.h"
#include "game/stations/cleaning/wash/BrushItemComponent.h"
#include "game/stations/cleaning/wash/BubbleWashPistolItemComponent.h"
#include "game/stations/cleaning/wash/WaterWashPistolItemComponent.h"
#include "game/visit/Move/MoveAnimationComponent.h"

namespace game {

// What the two forms of the body wash share: the foam, brush and water stages on the car's body points, each
// started in the car's default view, and the clean-up of a run that ended without its water stage. The forms add
// how the car comes and goes (steps 0 and 4).
class BodyWashModule : public WashStationModule {
protected:
    using WashStationModule::WashStationModule;

    void FetchComponents(ModuleComponentProvider& components) override;
    bool LastStagePlayed() const override;
    // Every body point cleared and every picked wash microbe hidden.
    void ClearUnwashed() override;

    void StartFoam();
    void StartBrush();
    void StartWater();

    engine::WeakRef<MoveAnimationComponent> _moveAnimationComponent;
    engine::WeakRef<SetPositionEntityComponent> _setPositionEntityComponent;
    engine::WeakRef<BubbleWashPistolItemComponent> _bubblePistolItemComponent;
    engine::WeakRef<BrushItemComponent> _brushItemItemComponent;
    engine::WeakRef<WaterWashPistolItemComponent> _waterPistolItemComponent;
};

}  // namespace game
