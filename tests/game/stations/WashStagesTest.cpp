#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "WashScene.h"
#include "engine/Audio/Audio.h"
#include "engine/Core/Transform.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Entity/EEffectFinalComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/IVoiceSourceProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/SettingsWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/stations/tools/SubPistolDragComponent.h"

using namespace engine;
using namespace game;

namespace stations_test {
namespace {

class WashStages : public WashScene {
protected:
    float Alpha(const EFoamPointComponent& point) const { return point.Sr->GetColor().a; }
    bool Shown(const EFoamPointComponent& point) const {
        return point.GetGameObject().ActiveInHierarchy() && point.Sr->Enabled();
    }
    // Kills the microbe at once; its death report comes when its death has grown out.
    static void Kill(EMicrobeComponent& microbe) { microbe.SetDeath(0); }
    float MixerValue(const char* name) const {
        float value = 0;
        Audio::Of(const_cast<WashStages*>(this)->Engine()).Mixer().GetFloat(name, &value);
        return value;
    }
    SettingsWindow& Settings() const {
        return driver->Find("GameScene")->GetComponentInChildren<WindowsSystem>()->GetWindow<SettingsWindow>();
    }
    bool BackButtonShown() const { return driver->FindAll("BackButton", true).front()->ActiveSelf(); }
    bool WashFinishPlays() const {
        const auto& effect = Car().GetEntityComponent<EEffectFinalComponent>()->Effect[0];
        return !effect.Effects.empty() && effect.Effects.front()->IsPlaying();
    }
    bool VoiceSounding() const { return Audio().Voices()->GetSouse()->Source()->IsPlaying(); }
};

// The foam and brush goals are ⌈0.85 × N⌉ first contacts. At the foam goal every point fades to full foam, the
// missed ones included; at the brush goal the points stop counting and the ones not brushed keep their foam, with
// no fade (the leaving brush may still stain them).
TEST_F(WashStages, FoamAndBrushEndOnTheirShareOfThePoints) {
    struct Row {
        size_t points;
        int hits;
    };
    ASSERT_GE(Points().size(), 20u);
    for (Row row : {Row{20, 17}, Row{10, 9}, Row{7, 6}, Row{3, 3}, Row{1, 1}}) {
        SCOPED_TRACE(std::to_string(row.points) + " points");
        KeepPoints(row.points);
        int foamGoals = 0, brushGoals = 0;
        Foam().OnComplete = [&] { ++foamGoals; };
        Brush().OnComplete = [&] { ++brushGoals; };
        StartFoam();
        for (int i = 0; i < row.hits; ++i) {
            EXPECT_EQ(foamGoals, 0) << "goal before hit " << i + 1;
            Touch(*Points()[i], FoamSpray());
        }
        EXPECT_EQ(foamGoals, 1);
        StepSeconds(0.6);
        for (EFoamPointComponent* point : Points()) {
            EXPECT_EQ(point->FoamType, FoamType::Bubble);
            EXPECT_FLOAT_EQ(Alpha(*point), 1);
        }
        StartBrush();
        for (int i = 0; i < row.hits; ++i) {
            EXPECT_EQ(brushGoals, 0) << "goal before brush hit " << i + 1;
            Touch(*Points()[i], BrushSpray());
        }
        EXPECT_EQ(brushGoals, 1);
        for (size_t i = 0; i < row.points; ++i) {
            bool brushed = static_cast<int>(i) < row.hits;
            EXPECT_EQ(Points()[i]->FoamType, brushed ? FoamType::Brush : FoamType::Bubble) << "point " << i;
            EXPECT_FLOAT_EQ(Alpha(*Points()[i]), brushed ? 0.5f : 1) << "point " << i;
        }
        ResetStages();
    }
}

// Each stage's step ends when its tool has left: the foam pistol back at its hose start, the brush gone.
TEST_F(WashStages, AStageEndsItsStepWhenItsToolHasLeft) {
    StartFoam();
    StepSeconds(1);
    for (EFoamPointComponent* point : Points()) Touch(*point, FoamSpray());
    double goal = Now();
    StepSeconds(0.9);
    EXPECT_EQ(Bench().Completes(), 0) << "the pistol rides back in 1 s";
    StepSeconds(0.2);
    ASSERT_EQ(Bench().Completes(), 1);
    EXPECT_NEAR(Bench().completeTimes[0] - goal, 1, 0.03);
    EXPECT_FALSE(Foam().ParentContainer->ActiveSelf()) << "the car view is hidden for the next step to show";

    StartBrush();
    StepSeconds(1);
    for (EFoamPointComponent* point : Points()) Touch(*point, BrushSpray());
    goal = Now();
    StepSeconds(2.2);
    ASSERT_EQ(Bench().Completes(), 2);
    EXPECT_NEAR(Bench().completeTimes[1] - goal, 2, 0.03) << "the brush slides out in 2 s";
}

// Without the stage before it, a stage first lays that stage's look on every point: the brush full foam (and
// the microbes come out), the water the soapy look at half opacity; each at a scale between 1.35 and 1.7.
TEST_F(WashStages, AStageWithoutTheOneBeforeLaysItsLook) {
    StartBrush();
    StepSeconds(0.6);
    EXPECT_EQ(Picked().size(), 3u);
    for (EMicrobeComponent* microbe : Picked()) EXPECT_TRUE(microbe->GetGameObject().ActiveSelf());
    for (EFoamPointComponent* point : Points()) {
        EXPECT_TRUE(Shown(*point));
        EXPECT_EQ(point->FoamType, FoamType::Bubble);
        EXPECT_FLOAT_EQ(Alpha(*point), 1);
        float scale = point->GetTransform().LocalScale().x;
        EXPECT_GE(scale, 1.35f);
        EXPECT_LE(scale, 1.7f);
    }
    ResetStages();

    StartWater();
    StepSeconds(0.6);
    for (EFoamPointComponent* point : Points()) {
        EXPECT_TRUE(Shown(*point));
        EXPECT_EQ(point->FoamType, FoamType::Brush);
        EXPECT_FLOAT_EQ(Alpha(*point), 0.5f);
        float scale = point->GetTransform().LocalScale().x;
        EXPECT_GE(scale, 1.35f);
        EXPECT_LE(scale, 1.7f);
    }
}

// The water stage counts live microbes: a death next to unrinsed foam brings a replacement (which the picked list
// does not take in), so the count holds; once the foam near every free slot is rinsed the last death ends the
// stage: the points fade clean, the car gets the wash finish, the back button hides, and the step ends max(1.1 s,
// the praise line) after the last death report.
TEST_F(WashStages, TheWaterStageEndsOnlyWhenNoMicrobeLives) {
    for (float line : {3.0f, 0.8f}) {
        SCOPED_TRACE("praise line of " + std::to_string(line) + " s");
        SetVoiceLength(line);
        WashRecord().CurrentMicrobePoint.clear();
        const int completesBefore = Bench().Completes();
        int goals = 0;
        Water().OnComplete = [&] { ++goals; };
        Settings().EnableBackButton();
        StartWater();
        StepSeconds(1);
        std::vector<EMicrobeComponent*> first = Picked();
        ASSERT_EQ(first.size(), 3u);
        ASSERT_EQ(Water().LiveMicrobes(), 3);
        Kill(*first[0]);
        StepSeconds(0.6);
        EXPECT_EQ(Water().LiveMicrobes(), 3) << "a replacement came out next to unrinsed foam";
        EXPECT_EQ(Picked().size(), 3u);

        for (EFoamPointComponent* point : Points()) Touch(*point, WaterSpray());
        std::vector<EMicrobeComponent*> alive;
        for (const auto& ref : WashRecord().MicrobePoint) {
            if (ref->GetGameObject().ActiveSelf() && !ref->IsDeath()) alive.push_back(ref.Get());
        }
        EXPECT_EQ(alive.size(), 3u);
        for (size_t i = 0; i + 1 < alive.size(); ++i) Kill(*alive[i]);
        StepSeconds(2);
        EXPECT_EQ(Water().LiveMicrobes(), 1) << "no replacement once the foam is rinsed";
        EXPECT_EQ(goals, 0);
        EXPECT_EQ(Bench().Completes(), completesBefore);

        EXPECT_TRUE(BackButtonShown());
        Kill(*alive.back());
        ASSERT_TRUE(StepUntil([&] { return Water().LiveMicrobes() == 0; }, 1));
        double report = Now();
        EXPECT_EQ(goals, 1);
        EXPECT_FALSE(BackButtonShown());
        EXPECT_TRUE(WashFinishPlays());
        ASSERT_TRUE(StepUntil([&] { return Bench().Completes() > completesBefore; }, 4));
        EXPECT_NEAR(Bench().completeTimes.back() - report, std::max(1.1f, line), 0.03);
        for (EFoamPointComponent* point : Points()) EXPECT_FALSE(point->GetGameObject().ActiveSelf());
        ResetStages();
        for (const auto& ref : WashRecord().MicrobePoint) ref->GetGameObject().SetActive(false);
    }
}

// The first run of a stage on a device plays its intro line with sound and music muffled and stores its flag;
// once the flag is set, the stage is silent.
TEST_F(WashStages, TheIntroLinePlaysWhileTheFlagIsAbsentOrZero) {
    struct Row {
        std::optional<int> stored;
        bool speaks;
    };
    for (Row row : {Row{std::nullopt, true}, Row{0, true}, Row{1, false}, Row{5, false}}) {
        SCOPED_TRACE(row.stored ? std::to_string(*row.stored) : "absent");
        PlayerPrefs::DeleteKey("BubbleWash");
        if (row.stored) PlayerPrefs::SetInt("BubbleWash", *row.stored);
        Audio().Voices()->StopSourse();
        StepSeconds(0.6);
        ASSERT_FALSE(VoiceSounding());
        StartFoam();
        ASSERT_TRUE(StepUntil([&] { return Foam().GetDrag()->IsDraggable; }, 2));
        EXPECT_EQ(VoiceSounding(), row.speaks);
        EXPECT_FLOAT_EQ(MixerValue("SoundVolume"), row.speaks ? -10 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("BubbleWash", -1), row.speaks ? 1 : *row.stored);
        ResetStages();
        StepSeconds(4);
    }
}

}  // namespace
}  // namespace stations_test
