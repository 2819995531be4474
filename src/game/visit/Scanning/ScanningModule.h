#pragma once

#include "engine/Core/WeakRef.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/visit/Hub/SelectModuleComponent.h"
#include "game/visit/Move/MoveAnimationComponent.h"
#include "game/visit/Scanning/ScanningComponent.h"
#include "game/visit/Scanning/ScanningCustomizationsComponent.h"

namespace game {

// The second stage of a visit, in four steps: the car rolls into the bay (0), the driver's body kit fades (1), the
// child scans the car (2), and the station-choice hub offers the broken stations (3), keeping the stage current
// while the stations play. The stage hands over without
// a move or curtain: it is simply hidden when the next stage starts.
class ScanningModule : public AbstractModuleModel {
public:
    // Sets the stage up with the car and runs step 0. The move-in, the body-kit fade, the scanning task and the
    // hub must be among the components; the car needs its groups and its skeleton hook.
    void Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) override;
    // The module system's next stage.
    void NextModule() override;
    void Complete() override {}
    // Once initialised: the steps, the cursor and every component cleared, the car and the system dropped.
    void ClearModule() override;

private:
    void AddSteps();
    // Step 3: the station-choice hub's StartComponent(); the hub ends the step once no broken station is left.
    void StartSelectModule();

    engine::WeakRef<ESpineComponent> _spineEntityComponent;
    engine::WeakRef<MoveAnimationComponent> _moveAnimationComponent;
    engine::WeakRef<ScanningCustomizationsComponent> _scanningCustomizationsComponent;
    engine::WeakRef<ScanningComponent> _scanningComponent;
    engine::WeakRef<SelectModuleComponent> _selectModuleComponent;
};

}  // namespace game
