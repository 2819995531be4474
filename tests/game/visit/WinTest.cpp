#include <gtest/gtest.h>

#include <algorithm>

#include "StageScene.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Render/Animator.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Launcher/LauncherQueries.h"
#include "game/visit/Win/SubBalloonComponent.h"
#include "game/visit/Win/SubTapAnimationComponent.h"
#include "game/visit/Win/WinModule.h"
#include "game/visit/Win/WinParticleComponent.h"

namespace {

using game::AudioSourceType;
using game::WinModule;
using Celebration = game::WinParticleComponent::CatAnimation;
using Kind = engine::AudioOperationKind;

constexpr const char* kPaw = "GameScene/ModuleSystem/Stages/WinModule/Cat/TapZone";
const Celebration kCelebrations[] = {Celebration::Five_End, Celebration::Five_End_Dance, Celebration::Five_End_Happy,
                                     Celebration::Five_End_Juggling, Celebration::Five_End_Hlopushka};

int Count(const std::vector<std::string>& clips, game::AudioKey key) {
    return static_cast<int>(std::ranges::count(clips, engine::EnumName(key)));
}

// A visit of the stand-in and the win stage alone: past the win the visit ends, and the next client follows.
class Win : public StageScene {
protected:
    Win() { UseStandInThen({&Stage<WinModule>()}); }

    game::WinParticleComponent& Celebrations() {
        return *Stage<WinModule>().GetGameObject().GetComponent<game::WinParticleComponent>();
    }
    game::LauncherSkeletonAnimation& Cat() { return *Celebrations()._launcherAnimation.Get(); }
    engine::Collider2D& Paw() {
        return *driver->Find(kPaw, true)->GetComponent<game::SubTapAnimationComponent>()->_tapCollider.Get();
    }
    bool Ended() const { return Modules().GetCurrentModuleIndex() == 2; }

    // Starts a visit (or waits for the next client) and plays the stand-in to the win, which draws its offer's wait
    // and its praise line. Gives the game time when the win started.
    double ReachWin(float offerWait, int praise = 0) {
        if (_visits++ == 0) StartVisit();
        EXPECT_TRUE(StepUntil([&] { return TheStandIn().IsInitialize && !Ended(); }, 5));
        ScriptDraws().QueueFloat(offerWait).QueueInt(praise);
        FinishStandIn();
        SeedDraws();
        winFrame = Frame();
        return Engine().GameTime() - Engine().FrameTime();
    }
    // Taps the paw once it is offered, drawing `celebration` and the first win line. Gives the game time of the tap.
    double TapPaw(Celebration celebration) {
        EXPECT_TRUE(StepUntil([&] { return Paw().Enabled(); }, 5));
        std::vector<Celebration> others;
        for (Celebration c : kCelebrations) {
            if (c != Celebrations().CurrentCelebration()) others.push_back(c);
        }
        auto at = std::ranges::find(others, celebration);
        ScriptDraws().QueueInt(static_cast<int>(at - others.begin())).QueueInt(0);
        EXPECT_TRUE(driver->TapObject(kPaw));
        SeedDraws();
        return Engine().GameTime() - Engine().FrameTime();
    }
    // Steps to the end of the win's step, counting the stage changes; gives the game time it ended.
    double StepToTheEnd(int* changes = nullptr) {
        int cursor = Modules().GetCurrentModuleIndex();
        while (!Ended()) {
            Step();
            if (changes && Modules().GetCurrentModuleIndex() != cursor) ++*changes;
            cursor = Modules().GetCurrentModuleIndex();
        }
        return Engine().GameTime();
    }
    void FinishVisit() {
        ASSERT_TRUE(StepUntil([&] { return !Modules().IsStartGame(); }, 5));
    }

    int64_t winFrame = 0;

private:
    int _visits = 0;
};

TEST_F(Win, EachCelebrationEndsTheStepAfterItsOwnWait) {
    struct Row {
        Celebration celebration;
        float wait;      // from the tap to the end of the step
        bool idleAfter;  // the cat goes back to "idle" once the celebration is over
    };
    const Row rows[] = {
        {Celebration::Five_End, 1.7f, false},          {Celebration::Five_End_Dance, 1.7f, false},
        {Celebration::Five_End_Happy, 3.7f, true},     {Celebration::Five_End_Juggling, 0.8f, false},
        {Celebration::Five_End_Hlopushka, 1.5f, true},
    };
    double frame = Engine().FrameTime();
    for (const Row& row : rows) {
        std::string name = engine::EnumName(row.celebration);
        ReachWin(0);
        double tapped = TapPaw(row.celebration);
        EXPECT_EQ(Playing(Cat()), name);
        EXPECT_FALSE(Paw().Enabled()) << name;
        EXPECT_FALSE(BackButtonShown()) << name;
        EXPECT_EQ(Count(Started(AudioSourceType::Effects, winFrame), game::AudioKey::punch_slap_whack_hit_01_Win), 1);
        double ended = StepToTheEnd();
        EXPECT_EQ(Started(AudioSourceType::Voice, winFrame).size(), 2u) << "the praise, then a win line";
        EXPECT_NEAR(ended - tapped, row.wait, frame) << name;
        EXPECT_EQ(Playing(Cat()) == "idle", row.idleAfter) << name << " then " << Playing(Cat());
        EXPECT_FLOAT_EQ(game::DefaultMix(Cat()), 0.3f) << name;
        FinishVisit();
        EXPECT_FLOAT_EQ(game::DefaultMix(Cat()), 0.25f) << name;
        EXPECT_EQ(Celebrations().CurrentCelebration(), row.celebration);
    }
}

// Without a tap the step ends when the offer runs out; taps outside the offer, and a finger pressed during it but
// lifted after, celebrate nothing, and the step ends once.
TEST_F(Win, WithoutATapInTimeTheStepEndsWhenTheOfferRunsOut) {
    double start = ReachWin(1.0f, 2);
    auto& celebrations = Celebrations();
    EXPECT_EQ(Started(AudioSourceType::Voice, winFrame),
              (std::vector<std::string>{engine::EnumName(WinModule::PraiseLines()[2])}));
    EXPECT_TRUE(BackButtonShown());
    EXPECT_TRUE(driver->TapObject(kPaw));  // before the offer
    ASSERT_TRUE(StepUntil([&] { return Paw().Enabled(); }, 5));
    double frame = Engine().FrameTime();
    EXPECT_NEAR(Engine().GameTime() - start, 0.5 + 1.0 + 0.8, 2 * frame);
    EXPECT_FALSE(BackButtonShown());
    EXPECT_EQ(Playing(Cat()), "Five_Idle");  // the paw is up

    StepSeconds(celebrations._winParticlesDuration - 0.1);
    engine::Vec2 paw = driver->ScreenPointOf(*driver->Find(kPaw));
    driver->PointerDown(0, paw);
    int changes = 0;
    double ended = StepToTheEnd(&changes);
    driver->PointerUp(0, paw);
    Step(2);
    EXPECT_NEAR(ended - start, 0.5 + 1.0 + 0.8 + celebrations._winParticlesDuration, 2 * frame);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Paw().Enabled());
    EXPECT_EQ(celebrations.CurrentCelebration(), Celebration::Talk);
    EXPECT_EQ(Count(Started(AudioSourceType::Effects, winFrame), game::AudioKey::punch_slap_whack_hit_01_Win), 0);
    EXPECT_EQ(Started(AudioSourceType::Voice, winFrame).size(), 1u);
    EXPECT_FALSE(celebrations._winParticlesParent->ActiveSelf());
}

TEST_F(Win, EveryWinIsCountedOnTheDeviceAndInTheSession) {
    ReachWin(0);
    StepToTheEnd();  // no tap
    FinishVisit();
    ReachWin(0);
    TapPaw(Celebration::Five_End);
    StepToTheEnd();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(WinModule::FinishGlobal), 2);
    EXPECT_EQ(Modules().GameEnds, 2);
    std::vector<engine::AnalyticsEvent> wins;
    std::ranges::copy_if(services.analytics, std::back_inserter(wins),
                         [](const engine::AnalyticsEvent& e) { return e.name.starts_with("EkranPobedi"); });
    ASSERT_EQ(wins.size(), 4u);
    EXPECT_EQ(wins[0].name, "EkranPobedi_Global");
    EXPECT_EQ(wins[0].params, (engine::AnalyticsParams{{"Finished", int64_t{1}}}));
    EXPECT_EQ(wins[1].name, "EkranPobedi_Session");
    EXPECT_EQ(wins[1].params, (engine::AnalyticsParams{{"Starts", std::string("1")}}));
    EXPECT_EQ(wins[2].params, (engine::AnalyticsParams{{"Finished", int64_t{2}}}));
    EXPECT_EQ(wins[3].params, (engine::AnalyticsParams{{"Starts", std::string("2")}}));
}

// A popped balloon is whole again at the next win; one never popped stays where it floats.
TEST_F(Win, BalloonsPopAndAreWholeAgainAtTheNextWin) {
    const std::string balloons = "GameScene/ModuleSystem/Stages/WinModule/Balloons/";
    auto balloon = [&](int i) {
        return driver->Find(balloons + "Balloon_" + std::to_string(i) + "/Balloon", true)
            ->GetComponent<game::SubBalloonComponent>();
    };
    ReachWin(0);
    StepSeconds(1.5);  // the between-stages curtain has risen
    ASSERT_TRUE(driver->TapObject(balloons + "Balloon_0/Balloon"));
    game::SubBalloonComponent& popped = *balloon(0);
    EXPECT_EQ(Count(Started(AudioSourceType::Effects, winFrame), game::AudioKey::BubbleEffect_Win), 1);
    EXPECT_FALSE(popped._animationSprite->Enabled());
    EXPECT_FALSE(popped._thisColider->Enabled());
    EXPECT_FALSE(popped._animator->Enabled());
    EXPECT_TRUE(popped._confettiParticle->GetGameObject().ActiveSelf());
    StepSeconds(popped._timeIntervalDisable + 0.05);
    EXPECT_FALSE(popped._confettiParticle->GetGameObject().ActiveSelf());

    StepToTheEnd();
    FinishVisit();
    game::SubBalloonComponent& whole = *balloon(1);
    engine::Vec3 home = whole.ParrentObject->GetTransform().Position();
    EXPECT_LT(engine::Vec3::Distance(whole.GetTransform().Position(), home), 0.5f);
    for (game::SubBalloonComponent* b : {balloon(0), balloon(1)}) {
        EXPECT_FALSE(b->ParrentObject->ActiveSelf());
        EXPECT_TRUE(b->_animationSprite->Enabled());
        EXPECT_TRUE(b->_thisColider->Enabled());
        EXPECT_TRUE(b->_animator->Enabled());
    }
    ReachWin(0);
    EXPECT_TRUE(popped.ParrentObject->ActiveSelf());
}

}  // namespace
