#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/bodywork/kit/BodyworkStation.h"
#include "game/stations/bodywork/paint/PaintMoveComponent.h"
#include "game/stations/bodywork/paint/PaintSelectColorComponent.h"
#include "game/stations/bodywork/paint/PaintToolComponent.h"
#include "game/stations/bodywork/paint/PaintVisualStateComponent.h"
#include "game/stations/bodywork/paint/PaintWinParticlesComponent.h"

namespace game {

// The paint station's steps, the same in both forms:
// 0. the car's default view alone, the paint layer over the body and its progress points (ends at once, so step 1
//    runs inside it);
// 1. the palette slides in and applies its first colour, the can's first drag will lock it, and the car drives in
//    from the left to (2.5, 0, 0) with spinning wheels;
// 2. the wheels stop and the spray can arrives; the step ends when the can has covered its share of the points;
// 3. what is left of the old layer fades out;
// 4. the car drives out to (25, 0, 0) with spinning wheels; its arrival ends the station.
// The win component is fetched but not used. The new colour, the re-dressed car and the palette's choice stay
// after the station.
class PaintStation : public BodyworkStation {
protected:
    explicit PaintStation(StationForm form) : BodyworkStation(form) {}

    void FetchComponents(ModuleComponentProvider& components) override;
    void BuildSteps() override;

    engine::WeakRef<PaintMoveComponent> _paintMoveComponent;
    engine::WeakRef<PaintSelectColorComponent> _paintSelectColorComponent;
    engine::WeakRef<PaintVisualStateComponent> _paintVisualStateComponent;
    engine::WeakRef<PaintToolComponent> _paintToolComponent;
    engine::WeakRef<PaintWinParticlesComponent> _paintWinParticlesComponent;

private:
    void LayOut();
    void DriveIn();
    void BringCan();
    void DriveOut();
};

}  // namespace game
