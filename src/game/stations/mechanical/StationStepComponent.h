#pragma once

#include <functional>

#include "engine/Core/GameObject.h"
#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/StationLinks.h"

namespace game {

// What the mechanical stations' step components share: the module and the step's parts (Initialize), the car view
// the step works in (SetParentSetting shows it, the end hides it), the Play flag later steps read, the single
// OnComplete callback the idle tutorial assigns, and the end of the step (CompleteComponentLogic).
class StationStepComponent : public AbstractModuleComponent {
public:
    // Scene values
    // The car view the step works in; a group passed to SetParentSetting replaces it.
    engine::WeakRef<engine::GameObject> ParentContainer;

    // Raised once when the step's goal is reached, before its closing animation; the idle tutorial assigns its
    // stop handler here. Optional.
    std::function<void()> OnComplete;
    // Set when the step starts, cleared by Clear.
    bool Play = false;

    // Stores the module and initialises the step's parts with it.
    void Initialize(AbstractModuleModel* module) override;
    // Takes the group's object as ParentContainer (when given), then shows ParentContainer.
    void SetParentSetting(const EParentElementModel* parentContainer);
    // Hides ParentContainer (when set), then ends the module's step; the module starts its next step inside.
    virtual void CompleteComponentLogic();

protected:
    // The step's part registered under exactly T, or null. Valid within the current call.
    template <class T>
    T* Part() const {
        SubModuleProvider* provider = _subProvider.Get();
        return provider ? provider->GetSubModuleComponent<T>() : nullptr;
    }
    // The car's component registered under exactly T, or null. Valid within the current call.
    template <class T>
    T* CarPart() const {
        return StationLinks::CarComponent<T>(_module.Get());
    }
    AbstractModuleModel* Module() const { return _module.Get(); }
    // OnComplete, when set, from a copy (it may reassign itself).
    void RaiseOnComplete() const;
    void HideContainer();
    // The step's parts cleared (SubModuleProvider.Clear).
    void ClearParts();
    // A callback for other objects to keep: it calls `method` on this step, and nothing once the step is gone.
    template <class T>
    std::function<void()> Guarded(void (T::*method)()) {
        return [self = engine::WeakRef<T>(static_cast<T*>(this)), method] {
            if (T* step = self.Get()) (step->*method)();
        };
    }
};

}  // namespace game
