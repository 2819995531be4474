#pragma once

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

class BoltSetupComponent;
class DiscardWheelComponent;
class InstallationJackComponent;
class ModuleComponentProvider;
class NewWheelComponent;
class RemovableWheelComponent;

// How the wheel-replacement station is reached: as a stage of the visit's stage list, or added on demand by the
// station-choice hub.
enum class WheelStationForm : int {
    FixedRoute = 0,
    OnDemand = 1,
};

// What both forms of the wheel-replacement station share: five step components (jack, wrench, old wheel, new
// wheel, bolts) fetched from the station's registry and run in order, each in the car's default view, every later
// step following the one before (so the close-up window stays open from the wrench to the finale). A form adds
// its steps around them. After the last step the station clears itself and hands over: the fixed-route form with
// NextStage, the on-demand form through Complete. Neither form sets IsInitialize nor changes the multi-touch
// switch.
class WheelStationModule : public AbstractModuleModel {
public:
    // The car and the system taken; the registry initialised; the car's groups fetched; the steps fetched and
    // appended; the station shown and step 0 started. A step the registry lacks is an error that is thrown.
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    void NextModule() override;
    // Cursor 0, registry cleared, steps emptied, car dropped; nothing at all unless initialised since the last
    // clear (a station never started has no car for its steps to reset).
    void ClearModule() override;

    WheelStationForm Form() const { return _form; }

protected:
    explicit WheelStationModule(WheelStationForm form) : _form(form) {}

    // Runs before the steps are fetched: the on-demand form prepares the car's station view and forbids nothing;
    // the fixed-route form forbids the parental timer to block.
    virtual void Prepare() = 0;
    // The form's own components, after the five steps are fetched.
    virtual void FetchComponents(ModuleComponentProvider& /*components*/) {}
    // Appends the step actions in order.
    virtual void BuildSteps() = 0;

    // The five steps, as the step table starts them.
    void StartJack();
    void StartWrench();
    void StartOldWheel();
    void StartNewWheel();
    void StartBolts();

    ESelectParentElementComponent& Groups() const;

    engine::WeakRef<InstallationJackComponent> _installationJackComponent;
    engine::WeakRef<RemovableWheelComponent> _removableWheelComponent;
    engine::WeakRef<DiscardWheelComponent> _discardWheelComponent;
    engine::WeakRef<NewWheelComponent> _newWheelComponent;
    engine::WeakRef<BoltSetupComponent> _boltSetupComponent;

private:
    WheelStationForm _form;
    engine::WeakRef<ESelectParentElementComponent> _groups;
    bool _initialised = false;
};

}  // namespace game
