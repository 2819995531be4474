#pragma once

#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/visit/StageServices.h"

namespace game {

class ModuleComponentProvider;

// How a wash station is reached: as a stage of the visit's stage list, or added on demand by the station-choice
// hub, which takes the car back when the station has removed itself.
enum class WashStationForm : int {
    FixedRoute = 0,
    OnDemand = 1,
};

// What the wash stations share (body, radiator and windshield, each in both forms): a fixed list of steps with a
// cursor; most steps start one stage (a WashStageComponent), the others move the car in or out. Each step starts
// inside the completion callback of the one before.
//
// A station class gives its components, its steps and what to clear when its last tool stage did not run. The
// fixed-route form hands over with the module system's NextStage; the on-demand form removes itself with
// RemoveStage (a station class may be registered only once, so each form is a class of its own) and then raises
// OnComplete, which the hub has subscribed to.
class WashStationModule : public AbstractModuleModel {
public:
    // The car and the system taken; multi-touch off; the car's view groups fetched; the components registered
    // and initialised (so they see the car); the steps built; the station shown; step 0 started. The fixed-route
    // form first forbids the parental timer to block, as the visit's own stages do, since a block would hide the
    // station in the middle of a move.
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    // After the last step: the targets of a run whose last tool stage did not play are cleared, then the station
    // hands over.
    void NextModule() override;
    // Cursor 0, components cleared, steps emptied, car dropped; an on-demand station only once initialised.
    void ClearModule() override;

    WashStationForm Form() const { return _form; }

protected:
    explicit WashStationModule(WashStationForm form) : _form(form) {}

    // The car's components the steps read beyond its view groups (fetched before the components initialise).
    virtual void FetchCarComponents() {}
    // The components the steps use, by type.
    virtual void FetchComponents(ModuleComponentProvider& components) = 0;
    // Appends the step actions in order.
    virtual void BuildSteps() = 0;
    // Runs just after step 0 has started.
    virtual void AfterStart() {}
    // Whether the station's last tool stage ran; when not, NextModule calls ClearUnwashed.
    virtual bool LastStagePlayed() const = 0;
    virtual void ClearUnwashed() = 0;
    // The on-demand form's last word before Complete (the radiator and windshield washes mark their part repaired).
    virtual void BeforeComplete() {}

    // The on-demand hand-back, for a station's Complete(): RemoveStage for the station's own class, whose callback
    // raises OnComplete.
    template <class T>
    static void RemoveStation(T& station) {
        StageModules(station).RemoveStage(station, [&station] { station.OnComplete.Invoke(); });
    }

    // The car's default view group, which the body stages and the moves show.
    const EParentElementModel& DefaultElement() const { return Groups().DefaultElement; }
    ESelectParentElementComponent& Groups() const;
    // The car's component of exactly T; throws when the car or the component is missing.
    template <class T>
    T& CarPart() const {
        return game::CarPart<T>(*this);
    }
    // The part of the car the station repairs takes its repaired look (ChangeCompleteModule with Type).
    void MarkRepaired() const;

private:
    WashStationForm _form;
    engine::WeakRef<ESelectParentElementComponent> _groups;
};

}  // namespace game
