#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioOperation.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Services/ScriptedRandom.h"
#include "game/Module/VisitFixture.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherSkeletonAnimation.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioSourceType.h"
#include "support/HeadlessEngine.h"

// The real game scene with its visit stages. A test may put a stand-in stage of the arrival's type first and
// choose which real stages follow it, so that a stage can be reached without playing the ones before it.
class StageScene : public testing_support::HeadlessEngine {
protected:
    using StandIn = visit_test::StubStage<0>;

    StageScene();

    game::ModuleSystem& Modules() const;
    template <class T>
    T& Stage() const {
        return *Modules().GetModule<T>();
    }
    // The stand-in first, then `stages`, as the visit's stage list.
    void UseStandInThen(const std::vector<game::AbstractModuleModel*>& stages);
    StandIn& TheStandIn() const { return *_standIn.Get(); }
    // Taps the main menu's start button.
    void StartVisit();
    // Ends the stand-in's step and steps until the next stage has started.
    void FinishStandIn();
    game::EntityBaseModel& Car() const;
    game::AudioSystemProvider& Audio() const;

    // Every operation on one of the audio system's sources, with its frame.
    const std::vector<engine::AudioOperation>& Ops(game::AudioSourceType type) const;
    // The clips started on a source (played as its own clip or once) from `frame` on, in order.
    std::vector<std::string> Started(game::AudioSourceType type, int64_t frame) const;
    // The operations of one kind on a source from `frame` on.
    std::vector<engine::AudioOperation> OpsOf(game::AudioSourceType type, engine::AudioOperationKind kind,
                                              int64_t frame) const;
    int64_t Frame() const { return engine->FrameCount(); }
    bool BackButtonShown() const;
    // The name of the animation playing on a launcher's skeleton; empty when none.
    static std::string Playing(game::LauncherSkeletonAnimation& launcher);

    // Replaces the gameplay random source with a scripted one, or with a seeded one again.
    engine::ScriptedRandom& ScriptDraws();
    void SeedDraws();

    std::vector<std::string> journal;
    std::unique_ptr<engine::GameDriver> driver;

private:
    engine::WeakRef<StandIn> _standIn;
};
