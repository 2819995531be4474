#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ScanningRig.h"
#include "engine/Core/Format.h"
#include "game/SystemCore/Scripts/Core/Utils/Prefs.h"

using namespace engine;
using namespace game;
using namespace visit_test;
using Core::System::ModuleTools::ScanningModule::SubScanningHintComponent;
using Core::System::ModuleTools::ScanningModule::SubScanningPulsatorComponent;

namespace {

class ScanningHintTest : public ScanningRig {
protected:
    SubScanningHintComponent& Hint() const { return Part<SubScanningHintComponent>(); }
    SubScanningPulsatorComponent& Pulse() const { return Part<SubScanningPulsatorComponent>(); }
    bool PawShown() const { return Hint()._animationInfo.Body->ActiveSelf(); }
    Vec3 Paw() const { return Hint()._animationInfo.FingerTransform->Position(); }
    Vec3 Ghost() const { return Hint()._animationInfo.PaintToolCopyTransform->Position(); }
    Vec3 ScannerAt() const { return Scanner().GetTransform().Position(); }
    int Hints() const {
        int count = 0;
        for (const std::string& start : Voices()) count += start.find("murkosh_scaner") != std::string::npos;
        return count;
    }
    // A visit on a device that has heard the scanning voice before, run until the scanner waits; the frame of its
    // arrival, when the pulse and the hint start.
    int64_t StartWaiting() {
        Prefs::SetInt("Scanning", 1);
        StartVisit();
        RunToScanner();
        MarkSounds();
        return Frame();
    }
    void StepTo(int64_t frame) { Step(static_cast<int>(frame - Frame())); }
};

// In-sine over the whole bob: a loop time maps to the time of the sequence it shows.
float InSineTime(float t, float duration) {
    return duration * static_cast<float>(1 - std::cos(t / duration * std::numbers::pi / 2));
}
float OutQuad(float t) {
    return 1 - (1 - t) * (1 - t);
}

TEST_F(ScanningHintTest, TheIdlePulseSwellsAndBobsEasedAsAWholeAndAKillPutsTheScannerBack) {
    const int64_t arrival = StartWaiting();
    const Vec3 start = ScannerAt();
    const SubScanningPulsatorComponent& pulse = Pulse();
    // The swell loop: four 0.25 s swells, then 1.5 s of pause, in-out sine on the whole 2.5 s. At 0.5 s it shows
    // 0.239 s, near the top of the first swell.
    StepTo(arrival + 25);
    EXPECT_NEAR(Scanner().GetTransform().LocalScale().x, 1 + 0.15f * OutQuad(0.954915f), 1e-4f);
    // 0.8 s into the bob: in-sine over the 1.6 s loop, then the first move's own ease.
    StepTo(arrival + 40);
    float bob = InSineTime(0.8f, pulse._moveAnimationDuration) / (0.5f * pulse._moveAnimationDuration);
    EXPECT_NEAR(ScannerAt().y, start.y + pulse._moveOffset * OutQuad(bob), 1e-4f);
    ASSERT_GT(Scanner().GetTransform().LocalScale().x, 1.05f);

    // Killed mid-swell and mid-bob, at the next tween update.
    Pulse().StopAnimations();
    Step();
    EXPECT_EQ(ScannerAt(), start);
    EXPECT_EQ(Scanner().GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    Step(10);
    EXPECT_EQ(ScannerAt(), start);
}

struct AbortRow {
    const char* phase;
    float at;  // seconds after the scanner's arrival: the hint waits 3 s, clicks for 0.5 s, travels 1.5 s, holds 1 s
    int voices;
};

class ScanningHintAbortTest : public ScanningHintTest, public testing::WithParamInterface<AbortRow> {};

TEST_P(ScanningHintAbortTest, APressStopsTheDemonstrationAndThePulseAndAReleaseStartsThemOver) {
    const AbortRow row = GetParam();
    const int64_t arrival = StartWaiting();
    const Vec3 start = ScannerAt();
    StepTo(arrival + std::lround(row.at * 50));
    EXPECT_EQ(PawShown(), row.at > 3);
    Press(ScannerAt());
    EXPECT_FALSE(PawShown());
    EXPECT_EQ(Scanner().GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(ScannerAt().y, start.y);
    EXPECT_EQ(Hints(), row.voices);
    // Held, nothing starts again.
    Step(250);
    EXPECT_FALSE(PawShown());
    EXPECT_EQ(Hints(), row.voices);
    Release();
    const int64_t released = Frame();
    const Vec3 dropped = ScannerAt();
    Step(5);
    EXPECT_NE(ScannerAt(), dropped);
    StepTo(released + 150);
    EXPECT_FALSE(PawShown());
    Step();
    EXPECT_TRUE(PawShown());
    EXPECT_EQ(Paw(), ScannerAt());
    EXPECT_EQ(Hints(), row.voices + 1);
}

INSTANTIATE_TEST_SUITE_P(Phases, ScanningHintAbortTest,
                         testing::Values(AbortRow{"waiting", 1, 0}, AbortRow{"click", 3.2f, 1},
                                         AbortRow{"travel", 4, 1}, AbortRow{"hold", 5.6f, 1}),
                         [](const auto& info) { return std::string(info.param.phase); });

TEST_F(ScanningHintTest, ADemonstrationCarriesTheGhostAlongTheClampedCurveBetweenTheClickPointsAndStartsOver) {
    StartVisit();
    auto& info = Hint()._animationInfo;
    info.Delay = 1;
    info.Duration = 1;
    info.KeepOnBrokenPartDuration = 0;
    info.ToolOffset = {1, 0, 0};
    // Past the part half-way, back by the end.
    info.AnimationCurve = AnimationCurve{{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}};
    RunToScanner();
    const int64_t arrival = Frame();
    Transform& part = *Hint().NextBrokenPartTransform.Get();
    const Vec3 end = part.Position();
    // The click, a frame after the delay: paw and ghost at the scanner, and the scanner's pulse stopped.
    StepTo(arrival + 51);
    ASSERT_TRUE(PawShown());
    const Vec3 from = ScannerAt();
    EXPECT_EQ(Paw(), from);
    EXPECT_EQ(Ghost(), from);
    // The ends were taken at the click: moving the part now changes nothing.
    part.SetPosition(end + Vec3{3, 3, 0});
    // Half-way through the travel (it starts 0.5 s after the click): the curve's 1.5 is clamped to the part; the
    // ghost drifts by the raw progress.
    StepTo(arrival + 51 + 25 + 24);
    EXPECT_LT((Paw() - end).Length(), 1e-4f);
    EXPECT_NEAR(Ghost().x, end.x + 0.5f, 1e-4f);
    StepTo(arrival + 51 + 25 + 49);
    EXPECT_LT((Paw() - end).Length(), 1e-4f);
    EXPECT_NEAR(Ghost().x, end.x + 1, 1e-4f);
    // No hold: the paw goes as the travel ends, the pulse starts over and the next demonstration follows after
    // the delay.
    ASSERT_TRUE(StepUntil([&] { return !PawShown(); }, 0.06));
    const int64_t ended = Frame();
    StepTo(ended + 25);
    EXPECT_NE(ScannerAt(), from);
    StepTo(ended + 50);
    EXPECT_FALSE(PawShown());
    Step();
    EXPECT_TRUE(PawShown());
}

}  // namespace
