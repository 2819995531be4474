#pragma once

#include <functional>
#include <string>
#include <vector>

#include "VisitRig.h"
#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/visit/Scanning/ScanningComponent.h"
#include "game/visit/Scanning/ScanningModule.h"
#include "game/visit/Scanning/SubScanningDraggableComponent.h"

namespace visit_test {

// A stage before the scanning stage that hands the car on untouched but for `tweak`, a frame after it starts, with
// no move or curtain.
class CarSetupStage : public game::AbstractModuleModel {
public:
    std::function<void(game::EntityBaseModel&)> tweak;

    void Initialized(game::AbstractEntityModel* model, game::AbstarctSystemProvider* system) override;
    void NextModule() override {}
    void Complete() override {}
    void ClearModule() override {}
};

// The game scene with the module system's stages [CarSetupStage, the scene's scanning stage], a visit of the
// passenger car with the seeded random source, and a finger.
class ScanningRig : public VisitRig {
protected:
    ScanningRig();

    // Starts the visit; the scanning stage is initialised (step 0, the move-in, runs) when it returns.
    void StartVisit(const std::function<void(game::EntityBaseModel&)>& tweak = {});
    // Steps until the scanner has flown in and waits for the child.
    void RunToScanner();

    game::ScanningModule& Stage() const { return *_stage.Get(); }
    game::ScanningComponent& Task() const;
    game::SubScanningDraggableComponent& Scanner() const;
    game::EntityBaseModel& ClientCar() const;
    game::EScanningBrokenItemListComponent& Broken() const;
    // The TargetPart of the car's scanning target `id`.
    engine::GameObject& Target(int id) const;
    // The scanner's targets in list order, by Id.
    std::vector<int> TargetIds() const;
    template <class T>
    T& Part() const {
        return *Task()._subProvider->GetSubModuleComponent<T>();
    }

    // The finger, through the engine's input: each call queues the event and steps one frame.
    void Press(engine::Vec3 world);
    void MoveFinger(engine::Vec3 world);
    void Release();
    // Press on the scanner's centre, move the finger to `world` in one drag event, keep it there a frame.
    void DragScannerTo(engine::Vec3 world);
    // A find of target `id`: the scanner dragged onto it, the finger lifted.
    void FindTarget(int id);

    // The clips started on the effects and on the voice source since MarkSounds(), "+<frames> once <clip> <volume>".
    std::vector<std::string> Effects() const { return StartsSinceMark(game::AudioSourceType::Effects); }
    std::vector<std::string> Voices() const { return StartsSinceMark(game::AudioSourceType::Voice); }

    engine::GameDriver driver{Engine()};

private:
    engine::WeakRef<game::ScanningModule> _stage;
    engine::WeakRef<CarSetupStage> _setup;
    engine::Vec3 _finger;
};

}  // namespace visit_test
