#pragma once

#include "engine/Core/WeakRef.h"
#include "game/stations/bodywork/derust/DerustMicrobeComponent.h"
#include "game/stations/bodywork/derust/DerustMoveComponent.h"
#include "game/stations/bodywork/derust/DerustToolComponent.h"
#include "game/stations/bodywork/derust/DerustVisualStateComponent.h"
#include "game/stations/bodywork/derust/DerustWinParticlesComponent.h"
#include "game/stations/bodywork/kit/BodyworkStation.h"

namespace game {

// The derust station's steps; the fixed-route form adds the rust microbes (marked *):
//    the car's default view alone, the rusty layer over the body and its stains (ends at once);
//  * the microbes are placed, asleep (ends at once);
//    the car drives in from the scene's start to (2.5, 0, 0) with spinning wheels;
//  * the microbes wake (ends at once);
//    the wheels stop and the grinder arrives; the step ends when it has ground its share of the stains;
//  * every microbe dies (ends at once, before the deaths have played);
//    the stains and the rusty layer fade (0.5 s) while the finish sparkles play where the grinder finished; the
//    first of the two ends the step;
//    the car drives out to (25, 0, 0); the next end of any kind, the other finish end or the arrival, ends the
//    station.
// The first NextModule latches the end: ends that come later change nothing.
class DerustStation : public BodyworkStation {
public:
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    void NextModule() override;
    void CompleteComponents() override;

    bool Ended() const { return _ended; }

protected:
    DerustStation(StationForm form, bool withMicrobes) : BodyworkStation(form), _withMicrobes(withMicrobes) {}

    void FetchComponents(ModuleComponentProvider& components) override;
    void BuildSteps() override;

    engine::WeakRef<DerustMoveComponent> _derustMoveComponent;
    engine::WeakRef<DerustMicrobeComponent> _derustMicrobeComponent;
    engine::WeakRef<DerustVisualStateComponent> _derustVisualStateComponent;
    engine::WeakRef<DerustToolComponent> _derustToolComponent;
    engine::WeakRef<DerustWinParticlesComponent> _derustWinParticlesComponent;

private:
    void LayOut();
    void Drive(engine::Vec3 to, bool fromStart);
    void BringGrinder();
    void Finish();
    void AddMicrobeStep(void (DerustMicrobeComponent::*step)());

    bool _withMicrobes;
    bool _ended = false;
};

}  // namespace game
