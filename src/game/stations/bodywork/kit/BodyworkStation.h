#pragma once

#include "engine/Core/EnumNames.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/visit/StageServices.h"

namespace game {

// Which of its two forms a station is.
enum class StationForm : int { FixedRoute = 0, OnDemand = 1 };
ENGINE_ENUM_NAMES(StationForm, FixedRoute, OnDemand)

// What the bodywork stations' two forms share. Each run builds its step list anew in Initialized and starts at
// step 0; several steps may end inside the calls that start them. The fixed-route form, a stage of the scene's
// stage list, forbids the parental timer to block as it starts, and at its end clears itself and asks for the next
// stage; the on-demand form, made by the station-choice hub, ends with Complete (the derived class removes itself
// there). ClearModule clears a run once: its second call in a visit (the station's own, then the module system's)
// does nothing.
class BodyworkStation : public AbstractModuleModel {
public:
    // Stores the car and the system, initialises the components, fetches them, builds the steps, shows the station
    // and runs step 0.
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    void NextModule() override;
    void ClearModule() override;

    StationForm Form() const { return _form; }

protected:
    explicit BodyworkStation(StationForm form) : _form(form) {}

    virtual void FetchComponents(ModuleComponentProvider& components) = 0;
    // Appends this run's step actions.
    virtual void BuildSteps() = 0;

    // The car's groups, kept by Initialized; throws while there is no car.
    ESelectParentElementComponent& Groups() const;
    const EParentElementModel& DefaultElement() const { return Groups().DefaultElement; }

    // The on-demand form's end: RemoveStage of exactly T for `station`, whose callback raises OnComplete.
    template <class T>
    static void RemoveStation(T& station) {
        engine::WeakRef<AbstractModuleModel> self = &station;
        StageModules(station).template RemoveStage<T>(station, [self] {
            if (AbstractModuleModel* s = self.Get()) s->OnComplete.Invoke();
        });
    }

    // The run has been cleared.
    bool _cleared = false;

private:
    StationForm _form;
    engine::WeakRef<ESelectParentElementComponent> _groups;
};

}  // namespace game
