#pragma once

#include "engine/Core/WeakRef.h"
#include "engine/Tween/Sequence.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleComponent.h"

namespace game {

class ECustomizationObjectsComponent;
class ESelectParentElementComponent;
class ESpineComponent;

// The departure's first step: the repaired car, shown by its skeleton where the arrival stopped it, shows off its
// body kit ("Idle_Obves"). It also holds a kit fly-in that no stage starts.
class ClientDepartureCustomizationsComponent : public AbstractModuleComponent {
public:
    // Scene values
    // Seconds of the kit fly-in's move.
    float _moveAnimationDuration = 0.5f;

    // Puts the car where the arrival stopped it and shows it by its skeleton.
    void Initialize(AbstractModuleModel* module) override;
    // Kills the running sequences without completing them and hides every chosen kit piece.
    void Clear() override;
    // After 0.3 s the car plays "Idle_Obves" once; the step ends when it is over.
    void StartSpineAnimation();
    void StartAnimation();

private:
    engine::WeakRef<ESelectParentElementComponent> _defaultParentElementModel;
    engine::WeakRef<ECustomizationObjectsComponent> _customizationObjectsComponent;
    engine::WeakRef<ESpineComponent> _spineComponent;
    engine::Sequence _myAnimate;
    // The first step's wait and animation, killed with the stage so that it cannot end a step after the visit.
    engine::Sequence _showOff;
};

}  // namespace game
