#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "WindowsScene.h"
#include "engine/Audio/Audio.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Tween/Sequence.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadStartWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadWindow.h"
#include "game/SystemCore/Scripts/Core/Windows/LoadWindowModule.h"

using namespace engine;
using namespace game;
using namespace windows_test;

namespace {

// When the door of a curtain got where, frame by frame: the first time it was fully down, the last time it was
// still fully down, and the time it was fully up again with its panel hidden.
struct DoorTimes {
    double down = -1, leftBottom = -1, upAndHidden = -1;
};

class CurtainsTest : public WindowsScene {
protected:
    // 0 with the door down, 1 with the door up.
    double DoorHeight(const std::string& curtain) {
        double door = Find(curtain + "/LoadPanel/Door")->GetTransform().Position().y;
        double top = Find(curtain + "/LoadPanel/TopPoint")->GetTransform().Position().y;
        double bottom = Find(curtain + "/LoadPanel/BottomPoint")->GetTransform().Position().y;
        return (door - bottom) / (top - bottom);
    }
    DoorTimes Follow(const std::string& curtain, double seconds) {
        DoorTimes t;
        double start = Engine().GameTime();
        while (Engine().GameTime() - start < seconds) {
            Step();
            double now = Engine().GameTime() - start;
            double h = DoorHeight(curtain);
            if (h < 1e-4 && t.down < 0) t.down = now;
            if (h < 1e-4) t.leftBottom = now;
            if (h > 1 - 1e-4 && !Shown(curtain + "/LoadPanel") && t.upAndHidden < 0) t.upAndHidden = now;
        }
        return t;
    }
};

TEST_F(CurtainsTest, TheOpeningCurtainFadesItsCoverThenRaisesTheDoor) {
    Build();
    auto& cover = *Find("LoadStartWindow/LoadPanel/Cover")->GetComponent<CanvasGroup>();
    EXPECT_TRUE(Shown("LoadStartWindow/LoadPanel/Cover"));
    EXPECT_FLOAT_EQ(cover.Alpha(), 1);
    EXPECT_NEAR(DoorHeight("LoadStartWindow"), 0, 1e-4);
    StepSeconds(0.25);
    EXPECT_GT(cover.Alpha(), 0.05f);
    EXPECT_LT(cover.Alpha(), 0.95f);
    DoorTimes t = Follow("LoadStartWindow", 2);
    // The fade takes 0.5 s, then the door rises for 1 s.
    EXPECT_NEAR(t.leftBottom + 0.25, 0.5, 0.021);
    EXPECT_NEAR(t.upAndHidden + 0.25, 1.5, 0.021);
    EXPECT_FALSE(Find("LoadStartWindow/LoadPanel/Cover")->ActiveSelf());
}

TEST_F(CurtainsTest, TheGameCurtainsLowerHoldAndRaiseTheDoor) {
    struct Row {
        WindowScreenType screen;
        std::string curtain;
        float duration, interval;
        double down, leftBottom, up;
    };
    const Row rows[] = {
        // The end-of-visit door always rises in 0.7 s; the between-stages door takes its duration both ways.
        {WindowScreenType::LoadWindow, "LoadWindow", 1, 1, 1, 2, 2.7},
        {WindowScreenType::LoadWindow, "LoadWindow", 0.4f, 0.5f, 0.4, 0.9, 1.6},
        {WindowScreenType::LoadWindow, "LoadWindow", 2, 0.2f, 2, 2.2, 2.9},
        {WindowScreenType::LoadWindowModule, "LoadWindowModule", 0.5f, 0.6f, 0.5, 1.1, 1.6},
        {WindowScreenType::LoadWindowModule, "LoadWindowModule", 1, 0.2f, 1, 1.2, 2.2},
    };
    Build();
    StepSeconds(2);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.curtain + " " + std::to_string(r.duration));
        if (r.screen == WindowScreenType::LoadWindow) {
            windows->GetWindow<LoadWindow>()._durationAnimation = r.duration;
            windows->GetWindow<LoadWindow>()._intervalAnimation = r.interval;
            EXPECT_FLOAT_EQ(windows->GetWindow<LoadWindow>().GetDurationAnimation(), r.duration);
        } else {
            windows->GetWindow<LoadWindowModule>()._durationAnimation = r.duration;
            windows->GetWindow<LoadWindowModule>()._intervalAnimation = r.interval;
        }
        EXPECT_NEAR(DoorHeight(r.curtain), 1, 1e-4);
        windows->SwapScreen(r.screen);
        EXPECT_TRUE(Shown(r.curtain + "/LoadPanel"));
        DoorTimes t = Follow(r.curtain, r.up + 0.5);
        // The raise starts one frame after the lowering ends: a sequence started from a completion first moves
        // in the next frame.
        EXPECT_NEAR(t.down, r.down, 0.021);
        EXPECT_NEAR(t.leftBottom, r.leftBottom + 0.02, 0.021);
        EXPECT_NEAR(t.upAndHidden, r.up + 0.02, 0.021);
    }
}

// What changes behind the between-stages curtain changes while the door is fully down: the stage change of the
// module system 1 s after its swap, and the car lift's loading wait at the hand-over delay. Each waits as they do,
// with a pause started right after the swap; the door rises only after the later one.
TEST_F(CurtainsTest, TheBetweenStagesDoorStaysDownUntilTheHandOver) {
    Build();
    StepSeconds(2);
    windows->SwapScreen(WindowScreenType::LoadWindowModule);
    std::vector<double> heightsAtHandOver;
    for (float wait : {1.0f, LoadWindowModule::HandOverDelay}) {
        Sequence::Create(*windows).AppendInterval(wait).OnComplete(
            [this, &heightsAtHandOver] { heightsAtHandOver.push_back(DoorHeight("LoadWindowModule")); });
    }
    DoorTimes t = Follow("LoadWindowModule", 3);
    ASSERT_EQ(heightsAtHandOver.size(), 2u);
    EXPECT_NEAR(heightsAtHandOver[0], 0, 1e-4);
    EXPECT_NEAR(heightsAtHandOver[1], 0, 1e-4);
    // Then it rises in its own 0.5 s, a frame after its stay down ended.
    EXPECT_NEAR(t.upAndHidden, LoadWindowModule::HandOverDelay + 0.5 + 0.02, 0.021);
}

// Frames counted from `start`, one per 0.02 s.
std::vector<int64_t> FramesOf(const std::vector<Started>& started, const std::string& clip, int64_t start) {
    std::vector<int64_t> frames;
    for (const auto& s : started) {
        if (s.clip == clip) frames.push_back(s.frame - start);
    }
    return frames;
}

TEST_F(CurtainsTest, TheDoorSoundsAsEachCurtainMovesAndTheGameCurtainsCutTheVoice) {
    Build();
    int64_t start = Engine().FrameCount();
    StepSeconds(1.4);
    // Opening: the door sounds when the 0.5 s fade has ended, and nothing stops the voice (nothing speaks yet).
    EXPECT_EQ(FramesOf(StartedOn(AudioSourceType::Effects), "Door_garage_MainMenu", start), (std::vector<int64_t>{25}));
    for (AudioOperationKind op : OperationsOn(AudioSourceType::Voice)) EXPECT_NE(op, AudioOperationKind::Stop);
    StepSeconds(2);

    struct Row {
        WindowScreenType screen;
        std::vector<int64_t> doorFrames;
    };
    // End of visit: once, as the door starts down. Between stages: at once, and again going up after 0.5 s down
    // and 1 s held.
    const Row rows[] = {{WindowScreenType::LoadWindow, {1}}, {WindowScreenType::LoadWindowModule, {0, 75}}};
    for (const Row& r : rows) {
        SCOPED_TRACE(EnumName(r.screen));
        audio->PlayVoice(VoiceKey::murkosh_otlichno);
        Step();
        Mark();
        int64_t swapped = Engine().FrameCount();
        windows->SwapScreen(r.screen);
        EXPECT_EQ(OperationsOn(AudioSourceType::Voice), (std::vector<AudioOperationKind>{AudioOperationKind::Stop}));
        StepSeconds(3);
        EXPECT_EQ(FramesOf(StartedOn(AudioSourceType::Effects), "Door_garage_MainMenu", swapped), r.doorFrames);
    }
}

TEST_F(CurtainsTest, TheFirstLaunchGreetsOnceLaterLaunchesWelcomeBack) {
    struct Row {
        std::optional<int> draw;
        std::string voice;
    };
    // Whatever "LaunchCounter" holds, its presence makes a later launch.
    const Row rows[] = {{std::nullopt, "hello_murkosh"}, {0, "return_murkosh"}, {1, "return_murkosh_wendport"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.voice);
        if (r.draw) {
            Restart();
            Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
            services.ScriptRandom().QueueInt(*r.draw);
        }
        Build();
        StepSeconds(1.4);
        EXPECT_TRUE(StartedOn(AudioSourceType::Voice).empty());  // not before the door is up
        StepSeconds(0.2);
        std::vector<Started> voices = StartedOn(AudioSourceType::Voice);
        ASSERT_EQ(voices.size(), 1u);
        EXPECT_EQ(voices[0].clip, r.voice);
        EXPECT_EQ(PlayerPrefs::GetInt("LaunchCounter"), r.draw ? 7 : 1);  // stored on the first launch only
        PlayerPrefs::SetInt("LaunchCounter", 7);
    }
}

}  // namespace
