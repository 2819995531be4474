#pragma once

#include <optional>

#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"
#include "game/stations/mechanical/wheel/DiscardWheelComponent.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/JackStepBuilder.h"
#include "game/stations/mechanical/wheel/LaterWheelStepsBuilder.h"
#include "game/stations/mechanical/wheel/NewWheelComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/stations/mechanical/wheel/SubBoltFlyComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableJackComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableWrenchComponent.h"
#include "game/stations/mechanical/wheel/SubJackEndMoveComponent.h"
#include "game/stations/mechanical/wheel/SubJackPulsarComponent.h"
#include "game/stations/mechanical/wheel/SubJackUpComponent.h"
#include "game/stations/mechanical/wheel/SubMoveJackComponent.h"
#include "game/stations/mechanical/wheel/SubTapToPumpJackComponent.h"
#include "game/stations/mechanical/wheel/SubWheelAnimationJackComponent.h"
#include "game/stations/mechanical/wheel/WrenchStepBuilder.h"
#include "support/StationScene.h"

namespace testing_support {

// A stage that stands in for the wheel station: initialised with the car, it shows the car's default view and the
// wheel-station view (its Frame at scale 0, the car's look repeated in it), then runs the steps that it holds (jack,
// wrench, old wheel, new wheel, bolts), in that order, each started as the station starts it. It counts
// CompleteComponents. With RunEarlier off the jack and wrench steps are registered but not run.
class WheelTestModule : public game::AbstractModuleModel {
public:
    engine::WeakRef<game::InstallationJackComponent> Jack;
    engine::WeakRef<game::RemovableWheelComponent> Wrench;
    engine::WeakRef<game::DiscardWheelComponent> OldWheel;
    engine::WeakRef<game::NewWheelComponent> NewWheel;
    engine::WeakRef<game::BoltSetupComponent> Bolts;
    bool RunEarlier = true;

    int Completions = 0;
    bool Finished = false;

    void Initialized(game::AbstractEntityModel* model, game::AbstarctSystemProvider* system) override;
    void NextModule() override { Finished = true; }
    void Complete() override {}
    void CompleteComponents() override;
    void ClearModule() override;

private:
    void PrepareView();
};

// What the scene holds.
struct WheelSceneOptions {
    bool WithJack = true;
    bool WithWrench = true;
    bool WithOldWheel = false;
    bool WithNewWheel = false;
    bool WithBolts = false;
    bool RunEarlier = true;
    game::JackStepLayout Jack;
    game::WrenchStepLayout Wrench;
    game::JackCopyLayout Copy;

    static WheelSceneOptions JackOnly() {
        WheelSceneOptions options;
        options.WithWrench = false;
        return options;
    }
    static WheelSceneOptions WrenchOnly() {
        WheelSceneOptions options;
        options.WithJack = false;
        return options;
    }
};

// The real game scene (StationScene) whose test stage, "WheelTest", holds the steps the wheel station's builders
// make, a shared dimmer and a jack copy.
class WheelStationScene : public StationScene {
protected:
    void Build(const WheelSceneOptions& options = {});

    WheelTestModule& Module() const { return *_module.Get(); }

    // The station's gestures, through the game driver. DragJackUnderCar presses the jack's grip, moves the finger
    // left past the car and holds it there until the jack is in place (false if it never is), then lifts it.
    bool DragJackUnderCar();
    // One tap on the pump arm.
    void TapPump();
    // Presses the wrench's grip and sweeps the finger once counter-clockwise around the bolt, one step a frame, then
    // lifts it.
    void TurnWrench();

    std::optional<game::JackStep> jack;
    std::optional<game::WrenchStep> wrench;
    std::optional<game::JackPicture> copy;
    std::optional<game::OldWheelStep> oldWheel;
    std::optional<game::NewWheelStep> newWheel;
    std::optional<game::BoltStep> bolts;

private:
    engine::WeakRef<WheelTestModule> _module;
};

}  // namespace testing_support
