#pragma once

#include <string>

#include "PaintScene.h"
#include "game/stations/bodywork/corrosion/DerustElevatorComponent.h"
#include "game/stations/bodywork/derust/DerustMicrobeComponent.h"
#include "game/stations/bodywork/derust/DerustToolComponent.h"
#include "game/stations/bodywork/derust/DerustVisualStateComponent.h"

namespace paint_test {

// PaintScene for the grinder's stations: the derust station and the corrosion-elimination station, made on demand
// as the hub makes them ("DerustModuleDynamic", "EliminationCorrosionModuleDynamic") or run as stages. The grinder
// holds its disc under the finger once it has slid onto it.
class DerustScene : public PaintScene {
protected:
    // AddDynamicModule by template name, SetStage with initialisation, and a handler counting OnComplete.
    game::AbstractModuleModel& StartMade(const std::string& name);
    // The station that runs: the one made on demand while it exists, else the first stage of that type.
    game::AbstractModuleModel& Grinding() const;

    template <class T>
    T& Part() const {
        return *Grinding().GetGameObject().GetComponentInChildren<T>(true);
    }
    game::DerustToolComponent& Grinder() const { return Part<game::DerustToolComponent>(); }
    game::DerustVisualStateComponent& RustLayer() const { return Part<game::DerustVisualStateComponent>(); }
    game::SubDerustTool& GrinderPart() const { return *Grinder().DerustTool(); }

    // The car's stain positions become `count` positions on a grid 0.9 apart around the body, so that the disc
    // touches one at a time. Call it before the station starts.
    void SpreadStains(int count);
    void WaitForGrinder();
    // The finger on the grinder; then the grinder's slide onto the finger is given time to end.
    void GrabGrinder();
    // The same with any tool's transform.
    void Hold(engine::Transform& tool);
    void MoveDisc(engine::Vec3 to, int frames = 2);
    void LetGo();
    // With the grinder held: the disc is led over each rusty stain of this run in turn, until the grinder is done or
    // `most` stains are visited. Returns the stains visited.
    int GrindStains(int most = 1 << 20);
    // With the spray can held: the nozzle is led over each of the paint layer's points in turn, until the can is
    // done. Returns the points visited.
    int SprayAll();
    // Steps frame by frame until the station's step is `step`; gives the frame in which it was reached, or -1.
    int64_t StepUntilStepIs(int step, double maxSeconds = 10);
    // This run's stains cleaned.
    int StainsCleaned() const;
    // The game time of the frame in which the grinder, held, was locked by its completion.
    double LockedAt() const { return _lockedAt; }

private:
    engine::Vec3 _disc;
    double _lockedAt = -1;
    engine::WeakRef<game::AbstractModuleModel> _made;
};

}  // namespace paint_test
