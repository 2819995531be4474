#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/bodywork/corrosion/DerustElevatorComponent.h"
#include "game/stations/bodywork/derust/DerustMicrobeComponent.h"
#include "game/stations/bodywork/derust/DerustToolComponent.h"
#include "game/stations/bodywork/derust/DerustVisualStateComponent.h"
#include "game/stations/bodywork/derust/DerustWinParticlesComponent.h"
#include "game/stations/bodywork/kit/BodyworkStation.h"
#include "game/stations/bodywork/paint/PaintSelectColorComponent.h"
#include "game/stations/bodywork/paint/PaintToolComponent.h"
#include "game/stations/bodywork/paint/PaintVisualStateComponent.h"
#include "game/stations/bodywork/paint/PaintWinParticlesComponent.h"

namespace game {

// The corrosion-elimination station's twelve steps, the same in both forms; each has one ender:
//  0. the rusty layer over the body and its stains (ends at once);
//  1. the rust microbes are placed, asleep (ends at once);
//  2. the lift brings the car up from below (its DownUp end);
//  3. the microbes wake (ends at once);
//  4. the grinder arrives; the step ends when it has ground its share of the stains;
//  5. every microbe dies (ends at once);
//  6. the stains and the rusty layer fade out (0.5 s);
//  7. the derust layer goes, the paint layer and its points are laid over the derusted body (ends at once);
//  8. the palette slides in (the can's first drag locks it) and the spray can arrives; the on-demand form
//     encourages the child; the step ends when the can has covered its share of the points;
//  9. the old colour fades out;
// 10. the car's finish effect plays, the back button hides; the on-demand form praises the child;
// 11. the car's default view alone; the lift raises the car out of the scene and the loading screen comes (the
//     end of the Up move or of the loading-screen wait, as the lift's flags choose).
// The derust finish is fetched but not used.
class CorrosionStation : public BodyworkStation {
protected:
    explicit CorrosionStation(StationForm form) : BodyworkStation(form) {}

    void FetchComponents(ModuleComponentProvider& components) override;
    void BuildSteps() override;

    engine::WeakRef<DerustVisualStateComponent> _derustVisualStateComponent;
    engine::WeakRef<DerustToolComponent> _derustToolComponent;
    engine::WeakRef<DerustWinParticlesComponent> _derustWinParticlesComponent;
    engine::WeakRef<DerustElevatorComponent> _derustElevatorComponent;
    engine::WeakRef<DerustMicrobeComponent> _derustMicrobeComponent;
    engine::WeakRef<PaintSelectColorComponent> _paintSelectColorComponent;
    engine::WeakRef<PaintVisualStateComponent> _paintVisualStateComponent;
    engine::WeakRef<PaintToolComponent> _paintToolComponent;
    engine::WeakRef<PaintWinParticlesComponent> _paintWinParticlesComponent;

private:
    void Step(std::function<void()> action) { _componentsLogic.push_back(std::move(action)); }
    DerustVisualStateComponent& DerustLayer() const { return Required(_derustVisualStateComponent, "derust layer"); }
    DerustMicrobeComponent& Microbes() const { return Required(_derustMicrobeComponent, "rust microbes"); }
    DerustElevatorComponent& Lift() const { return Required(_derustElevatorComponent, "lift"); }
    void Repaint();
    void BringCan();
    void ShowFinish();
    void RaiseCar();
};

}  // namespace game
