#pragma once

#include "game/stations/bodywork/corrosion/CorrosionStation.h"

namespace game {

// The corrosion-elimination station the station-choice hub makes for one run: at its end it removes the
// microbes' body outline and stops its lift's move, so that it cannot fight the hub's lift, then removes itself
// from the module system (without ClearModule) and raises OnComplete. The car keeps its derusted body, its new
// colour and the faded paint layer.
class EliminationCorrosionModuleDynamic : public CorrosionStation {
public:
    EliminationCorrosionModuleDynamic() : CorrosionStation(StationForm::OnDemand) {}

    void Complete() override {
        if (DerustMicrobeComponent* microbes = _derustMicrobeComponent.Get()) microbes->DestroyCollider();
        if (DerustElevatorComponent* lift = _derustElevatorComponent.Get()) lift->StopMoves();
        RemoveStation(*this);
    }
};

}  // namespace game
