#pragma once

#include "engine/Core/Vec.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/stations/mechanical/engine/TutorEngineType.h"

namespace game {

class ESelectParentElementComponent;
class ElevatorComponent;
class EngineAirGunComponent;
class EngineBrokenGearsComponent;
class EngineGearsReplacementComponent;
class EngineTutorComponent;
class PourOilComponent;

// How the engine station is reached: a stage of a stage list, or added on demand by the station-choice hub.
enum class EngineStationForm : int {
    FixedRoute = 0,
    OnDemand = 1,
};

// What the engine station's forms share: four working steps on the car's engine view (air gun, broken gears, new
// gears, fluids), each started inside the completion of the one before. The on-demand form also arms its idle
// tutorial at each working step, adds a fifth step that shows the fillers again and switches to the loading screen
// on its lift (whose UseCompliteLoad ends that step), and at the end puts the gears away, marks the engine repaired
// and removes itself, raising OnComplete. The fixed-route forms put the gears away and hand over with NextStage.
class EngineStationModule : public AbstractModuleModel {
public:
    // Scene values
    // Where the on-demand form stands the car while it runs: the engine view is laid out around this point.
    engine::Vec3 CarAt{};

    // The car and the system taken; multi-touch off; the components registered and initialised; the steps built;
    // the station shown; step 1 started. The fixed-route forms forbid the parental timer to block, as the visit's
    // own stages do (a block would hide the station mid-move); the on-demand form fades the loop sound out.
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    void NextModule() override;
    // Cursor 0, components cleared, steps emptied, car dropped; a fixed-route form only while initialised.
    void ClearModule() override;

    EngineStationForm Form() const { return _form; }

protected:
    explicit EngineStationModule(EngineStationForm form) : _form(form) {}

    // RemoveStage for the station's own class, whose callback raises OnComplete.
    template <class T>
    static void RemoveStation(T& station);
    static ModuleSystem& Modules(const AbstractModuleModel& station);

private:
    void PlaceAroundCar();
    void FetchComponents();
    void BuildSteps();
    void AddStep(TutorEngineType stage, void (EngineStationModule::*start)());
    void StartAirGun();
    void StartBrokenGears();
    void StartNewGears();
    void StartFluids();
    void LeaveOnLift();
    void PutGearsAway() const;
    ESelectParentElementComponent& Groups() const;

    EngineStationForm _form;
    engine::WeakRef<ESelectParentElementComponent> _groups;
    engine::WeakRef<EngineAirGunComponent> _engineAirGunComponent;
    engine::WeakRef<EngineBrokenGearsComponent> _engineBrokenGearsComponent;
    engine::WeakRef<EngineGearsReplacementComponent> _engineReplacementGearsComponent;
    engine::WeakRef<PourOilComponent> _pourOilComponent;
    engine::WeakRef<EngineTutorComponent> _tutorEngineModule;
    engine::WeakRef<ElevatorComponent> _elevatorComponent;
};

template <class T>
void EngineStationModule::RemoveStation(T& station) {
    engine::WeakRef<T> self(&station);
    Modules(station).RemoveStage(station, [self] {
        if (T* removed = self.Get()) removed->OnComplete.Invoke();
    });
}

}  // namespace game
