#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "StageScene.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESpineComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/CarEngineSounds.h"
#include "game/visit/Departure/ClientDepartureModule.h"
#include "game/visit/Departure/ClientDepartureMoveComponent.h"
#include "game/visit/VisitStreet.h"

namespace {

using game::AudioSourceType;
using game::ClientDepartureModule;
using Kind = engine::AudioOperationKind;

// A visit of the stand-in and the departure alone.
class Departure : public StageScene {
protected:
    Departure() { UseStandInThen({&Stage<ClientDepartureModule>()}); }

    game::ClientDepartureMoveComponent& Move() {
        return *Stage<ClientDepartureModule>().GetGameObject().GetComponent<game::ClientDepartureMoveComponent>();
    }
    game::LauncherSkeletonAnimation& CarLauncher() {
        return *Car().GetEntityComponent<game::ESpineComponent>()->LauncherAnimation.Get();
    }
    // Plays the stand-in to the departure with the car parked elsewhere; gives the game time the departure started.
    double ReachDeparture() {
        StartVisit();
        Car().GetTransform().SetPosition({-5, 1, 0});
        auto& spine = *Car().GetEntityComponent<game::ESpineComponent>();
        spine.OnStartMotor.Add([this] { ++heldStarts; }).Release();
        spine.OnObves.Add([this] { ++heldBoings; }).Release();
        FinishStandIn();
        start = Frame();
        return Engine().GameTime() - Engine().FrameTime();
    }
    int Boings(int64_t from) {
        int count = 0;
        for (const std::string& clip : Started(AudioSourceType::Effects, from)) {
            for (game::AudioKey boing : game::ClientDepartureMoveComponent::BoingSounds()) {
                count += clip == engine::EnumName(boing);
            }
        }
        return count;
    }
    bool Silent(AudioSourceType type, int64_t at) {
        const auto& ops = Ops(type);
        auto stop = std::ranges::find_if(ops, [&](const engine::AudioOperation& op) {
            return op.kind == Kind::Stop && op.frame >= at - 1 && op.frame <= at + 1;
        });
        return stop != ops.end();
    }

    int64_t start = 0;
    // Calls of the handlers the car held before the departure.
    int heldStarts = 0;
    int heldBoings = 0;
};

TEST_F(Departure, TheCarShowsOffThanksReversesAndDrivesAway) {
    double t0 = ReachDeparture();
    auto& views = *Car().GetEntityComponent<game::ESelectParentElementComponent>();
    EXPECT_EQ(Car().GetTransform().Position(), (engine::Vec3{2.6f, 0, 0}));
    EXPECT_TRUE(views.SpineModel->ActiveSelf());
    EXPECT_FALSE(views.DefaultElement.ParentObject->ActiveSelf());
    EXPECT_TRUE(BackButtonShown());  // hidden by the stage, shown again by the module system

    std::map<std::string, double> began;  // each car animation's first start
    double hidden = -1, reversed = -1, arrived = -1;
    int64_t reversedFrame = 0, arrivedFrame = 0;
    engine::Transform& street = *Move()._background.Get();
    while (Engine().GameTime() - t0 < 15 && Modules().GetCurrentModuleIndex() < 2) {
        Step();
        double t = Engine().GameTime() - t0;
        began.emplace(Playing(CarLauncher()), t);
        if (hidden < 0 && !BackButtonShown()) hidden = t;
        if (reversed < 0 && street.Position() == Move()._bgStartPosition) {
            reversed = t;
            reversedFrame = Frame();
        }
        if (arrived < 0 && Car().GetTransform().Position() == Move()._movePosition) {
            arrived = t;
            arrivedFrame = Frame();
        }
    }
    // Each step's sequence starts in the frame after the step before it ends; times are read at frame ends.
    double frame = Engine().FrameTime();
    double near = 2 * frame;
    EXPECT_NEAR(began["Idle_Obves"], 0.3, near);
    double started = began["Start"];
    EXPECT_NEAR(started - began["Idle_Obves"], 1.4, near);
    EXPECT_NEAR(began["Idle_Happy_Talk"] - started, 1.0, near);  // the car's own table, when "Start" ends
    double happy = started + 1.0 + 1.0 + Move()._entityDialogDuration;
    EXPECT_NEAR(began["Idle_Happy"], happy, near);
    EXPECT_NEAR(began["Goes_Back"], happy + 2, near);
    EXPECT_NEAR(reversed, happy + 2 + Move()._movableSpeed, near);
    EXPECT_NEAR(hidden, reversed, near);
    EXPECT_NEAR(arrived, reversed + Move()._movableSpeed, near);
    EXPECT_EQ(Boings(start), 2);  // "Idle_Obves" bounces twice
    EXPECT_EQ(heldBoings, 0);     // the boing replaced what the car held
    EXPECT_EQ(heldStarts, 1);     // the engine start joined it

    std::vector<engine::AudioOperation> thanks = OpsOf(AudioSourceType::Voice, Kind::PlayOneShot, start);
    ASSERT_EQ(thanks.size(), 1u);
    EXPECT_NEAR((thanks[0].frame - start + 1) * frame, started + 1.0, 2 * frame);
    game::EntityCharacterType character = Car().GetEntityComponent<game::ESetterEntityComponent>()->CharacterType;
    const auto& lines = game::ClientDepartureMoveComponent::ComplimentLines(character);
    EXPECT_TRUE(std::ranges::any_of(lines, [&](game::VoiceKey k) { return engine::EnumName(k) == thanks[0].clip; }))
        << thanks[0].clip;
    const game::CarEngineSounds& sounds = *game::CarEngineSoundsOf(Car().EntityType);
    EXPECT_EQ(Started(AudioSourceType::Loop, start).front(), engine::EnumName(sounds.startMotor));
    EXPECT_EQ(Started(AudioSourceType::CarEngine, start),
              (std::vector<std::string>{engine::EnumName(sounds.goesBack)}));
    for (int64_t at : {reversedFrame, arrivedFrame}) {
        EXPECT_TRUE(Silent(AudioSourceType::Loop, at)) << at;
        EXPECT_TRUE(Silent(AudioSourceType::CarEngine, at)) << at;
    }
    EXPECT_TRUE(Started(AudioSourceType::Loop, reversedFrame + 2).empty());

    ASSERT_TRUE(StepUntil([&] { return !Modules().IsStartGame(); }, 5));  // the visit ends
    EXPECT_FALSE(BackButtonShown());
    EXPECT_EQ(street.Position(), Move()._bgEndMovePosition);
}

// Leaving while the car starts its engine cancels the thanks that was to follow.
TEST_F(Departure, LeavingDuringTheStartCancelsTheThanks) {
    ReachDeparture();
    StepSeconds(1.8);  // "Start" plays from about 1.7 s
    const char* back = "GameScene/Windows/Canvas/GameControls/BackButton";
    ASSERT_TRUE(driver->TapObject(back));
    ASSERT_TRUE(driver->TapObject(back));
    StepSeconds(3);
    EXPECT_TRUE(OpsOf(AudioSourceType::Voice, Kind::PlayOneShot, start).empty());
}

}  // namespace
