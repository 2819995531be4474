#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioOperation.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioSourceType.h"
#include "game/stations/bodywork/paint/PaintModuleDynamic.h"
#include "game/stations/bodywork/paint/PaintSelectColorComponent.h"
#include "game/stations/bodywork/paint/PaintToolComponent.h"
#include "game/stations/bodywork/paint/PaintVisualStateComponent.h"
#include "support/HeadlessEngine.h"

namespace paint_test {

// A stage that shows itself and waits, as the station-choice hub does while a station runs; its NextModule asks for
// the next stage.
class WaitingStage : public game::AbstractModuleModel {
public:
    int Starts = 0;

    void Initialized(game::AbstractEntityModel* model, game::AbstarctSystemProvider* system) override;
    void NextModule() override { System->NextStage(); }
    void Complete() override {}
    void ClearModule() override {}
};

// The real game scene with a stage list of the test's choosing: "PaintModule" for a copy of the fixed-route paint
// station, "Waiting" for a WaitingStage. A visit starts with the real car of a type; the on-demand station is then
// made as the hub makes it. Frames are 0.02 s; gestures go through the game driver in world units.
class PaintScene : public testing_support::HeadlessEngine {
protected:
    void Build(const std::vector<std::string>& stages = {"Waiting"});
    void StartVisit(game::EntitySelectType type = game::EntitySelectType::PassengerCar);
    // AddDynamicModule by template name, SetStage with initialisation, and a handler counting OnComplete.
    game::PaintModuleDynamic& StartOnDemand();

    game::ModuleSystem& Modules() const;
    game::EntityBaseModel& Car() const;
    // The paint station that runs: the on-demand one while it exists, else the fixed-route stage.
    game::AbstractModuleModel& Station() const;
    // The station's own component of that class, registered or not (a clear empties the registry).
    template <class T>
    T& Component() const {
        return *Station().GetGameObject().GetComponentInChildren<T>(true);
    }
    game::PaintToolComponent& Tool() const { return Component<game::PaintToolComponent>(); }
    game::PaintVisualStateComponent& Layer() const { return Component<game::PaintVisualStateComponent>(); }
    game::PaintSelectColorComponent& Palette() const { return Component<game::PaintSelectColorComponent>(); }
    template <class T>
    T& ToolPart() const {
        return *Tool().GetGameObject().GetComponentInChildren<T>(true);
    }
    game::SubPaintToolComponent& Can() const { return ToolPart<game::SubPaintToolComponent>(); }

    // Steps until the can waits, unlocked, at its place (its entrance done).
    void WaitForCan();
    // The finger on the can; then the can's slide onto the finger is given time to end.
    void GrabCan();
    // The held finger moves to `to` in one move a frame, `frames` frames.
    void MoveFinger(engine::Vec3 to, int frames = 1);
    void ReleaseFinger();
    // With the can held: the nozzle is led over each of this run's points in turn, until the can is done or the
    // points run out. Returns the points visited.
    int SprayPoints(int most = 1 << 20);
    // The finger that puts the held can's nozzle on `world`.
    static engine::Vec3 FingerFor(engine::Vec3 nozzle);

    // The car's progress points become `count` positions on a grid 0.9 apart around the body, so that the can's
    // trigger touches one at a time. Call it before the station starts.
    void SpreadPoints(int count);
    // This run's points whose collider is off: those the can has counted.
    int PointsCounted() const;
    // The dropped masks that exist.
    int MasksAlive() const;

    double Now() { return Engine().GameTime(); }
    // The clips started on a source from `frame` on, in order.
    std::vector<std::string> Started(game::AudioSourceType type, int64_t frame = 0) const;
    engine::AudioSource& Source(game::AudioSourceType type) const;
    bool SourcePlaying(game::AudioSourceType type) const;
    int64_t Frame() const { return engine->FrameCount(); }
    // Stores a first-time voice flag as already heard.
    static void Heard(const char* flag);

    int completions = 0;
    std::unique_ptr<engine::GameDriver> driver;

private:
    const std::vector<engine::AudioOperation>& Ops(game::AudioSourceType type) const;

    engine::Vec3 _finger;
    engine::WeakRef<game::AbstractModuleModel> _station;
};

}  // namespace paint_test
