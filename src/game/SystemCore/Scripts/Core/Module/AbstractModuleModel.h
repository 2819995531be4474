#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"

namespace game {

class AbstractEntityModel;
class AbstarctSystemProvider;
class ModuleComponentProvider;

// Base of every stage and station: a list of step actions and a cursor. A step component ends its step with
// CompleteComponents(), which runs the next step (or, after the last, NextModule()) inside that call.
class AbstractModuleModel : public engine::Component {
public:
    // Scene values
    engine::WeakRef<ModuleComponentProvider> ComponentProvider;
    ModuleType Type = ModuleType::WashModule;

    // The client car and the system that runs the module; set by Initialized.
    engine::WeakRef<AbstractEntityModel> Model;
    engine::WeakRef<AbstarctSystemProvider> System;
    // Raised once by a station when it has handed back: its Complete() calls RemoveStage with a callback that runs
    // OnComplete.Invoke(). Multicast, in the order added, over a snapshot: what the station holds there runs first,
    // then the station-choice hub's Complete, which the hub adds when it starts the station with
    // OnComplete.Add(this, &Hub::Complete) (bound to the hub, so it is skipped once the hub is destroyed).
    engine::Event<> OnComplete;
    // Set by most modules in Initialized; the module system clears it for every stage when a visit completes.
    bool IsInitialize = false;

    virtual void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) = 0;
    // Runs the step at the cursor, if that entry is set.
    virtual void StartModule();
    virtual void NextModule() = 0;
    virtual void Complete() = 0;
    // Adds 1 to the cursor; past the last step calls NextModule(), else runs the step at the cursor. Nothing guards
    // a second call for one step: each call advances once.
    virtual void CompleteComponents();
    virtual void ClearModule() = 0;

    int CurrentStep() const { return _countComponents; }
    int StepCount() const { return static_cast<int>(_componentsLogic.size()); }

protected:
    // The usual clear: cursor 0, components cleared, steps emptied, car dropped.
    void ClearSteps();
    void RunStep(int index);

    std::vector<std::function<void()>> _componentsLogic;
    int _countComponents = 0;
};

}  // namespace game
