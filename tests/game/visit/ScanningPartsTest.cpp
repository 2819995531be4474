/*
 * Checks the moving pieces of the scanning stage frame by frame: the progress bar with its flying
 * stars, the kit fade, the two ring animations and the scan line. The tests start a visit, step to
 * the moment of interest, note that frame and compare the state at fixed offsets from it. Many
 * checks sit one frame before and exactly on an event, so a change of timing by a single frame
 * fails them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScanningRig.h"
#include "engine/Core/Format.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/visit/Scanning/ScanningTemplate.h"
#include "game/visit/Scanning/SubPulsationAnimationComponent.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

// Turns seconds into frames. One frame is 0.02 s, so 0.48 s and 0.5 s are neighbouring frames, 24
// and 25.
constexpr int kFramesPerSecond = 50;

class ScanningPartsTest : public ScanningRig {
protected:
    SubProgressBarComponent& Bar() const { return Part<SubProgressBarComponent>(); }
    SpriteRenderer& Slot(int i) const { return *Bar()._starsSprites[i].Get(); }
    float FillX() const { return Bar()._progressFill->GetTransform().LocalScale().x; }
    // The star in flight, or null.
    GameObject* Star() const {
        // The search takes in inactive objects, because a star waits hidden before it flies. One
        // already marked for destruction counts as gone.
        std::vector<GameObject*> stars = driver.FindAll("ScanStar", true);
        return stars.empty() || stars.back()->IsPendingDestroy() ? nullptr : stars.back();
    }
    GameObject& Check(int id) const { return Broken().Parts[id].CompliteSprite->GetGameObject(); }
    // Finds the n-th target of the list and steps to the frame in which the task counts it (t = 0 of a find).
    void FindNth(int n) {
        // n counts from 0, and finds must be made in order, because the wait looks for exactly n +
        // 1. Frame() read right after it is the zero point for At().
        FindTarget(TargetIds()[n]);
        ASSERT_TRUE(StepUntil([&] { return Task().SelectCount() == n + 1; }, 1));
    }
    // Steps to `seconds` after the find counted in frame `found`.
    void At(int64_t found, float seconds) {
        // Measured from `found`, so earlier steps do not add up: with found = 200 and Frame() =
        // 224, 0.5 s gives 200 + 25 - 224 = 1 step. Rounding keeps a product just under a whole
        // number from losing a frame. Calls for one find must go forward in time.
        Step(static_cast<int>(found + std::lround(seconds * kFramesPerSecond) - Frame()));
    }
};

TEST_F(ScanningPartsTest, OneFindFillsTheBarWhileAStarFliesFromThePartIntoItsSlotAndTheSlotZooms) {
    StartVisit();
    RunToScanner();
    const Vec3 zoom = Bar()._zoomScale, rest = Bar()._startScale;
    const int id = TargetIds()[0];
    FindNth(0);
    const int64_t found = Frame();
    // 0: the star waits hidden at the part; the fill starts growing.
    ASSERT_NE(Star(), nullptr);
    EXPECT_FALSE(Star()->ActiveSelf());
    EXPECT_EQ(Star()->GetTransform().Position(), Target(id).GetTransform().Position());
    EXPECT_EQ(FillX(), 0);
    EXPECT_FALSE(Check(id).ActiveSelf());
    // 0.5: the fill shows one find of three; the star shows and jumps, the part's check mark pops.
    At(found, 0.48f);
    // One frame early the fill is still short of 1/3, which pins its growth to 25 frames.
    EXPECT_LT(FillX(), 1 / 3.0f);
    EXPECT_FALSE(Star()->ActiveSelf());
    At(found, 0.5f);
    EXPECT_NEAR(FillX(), 1 / 3.0f, 1e-6f);
    EXPECT_TRUE(Star()->ActiveSelf());
    EXPECT_TRUE(Check(id).ActiveSelf());
    // 1.0: the star has landed; the slot is filled and zooms (to 1.2) and comes back (to 1.4).
    At(found, 0.98f);
    EXPECT_EQ(Slot(0).Sprite(), Bar()._starsNoActiveSprite);
    EXPECT_TRUE(Star()->ActiveSelf());
    At(found, 1.0f);
    EXPECT_EQ(Slot(0).Sprite(), Bar()._starsActiveSprite);
    EXPECT_TRUE(Star() == nullptr || !Star()->ActiveSelf());
    EXPECT_EQ(Slot(0).GetTransform().LocalScale(), rest);
    At(found, 1.2f);
    EXPECT_LT((Slot(0).GetTransform().LocalScale() - zoom).Length(), 1e-5f);
    At(found, 1.4f);
    EXPECT_LT((Slot(0).GetTransform().LocalScale() - rest).Length(), 1e-5f);
    Step();
    EXPECT_EQ(Star(), nullptr);
    EXPECT_EQ(Slot(1).Sprite(), Bar()._starsNoActiveSprite);
    EXPECT_EQ(Bar().GetTransform().Position(), ScanningLayout::BarShown);
}

TEST_F(ScanningPartsTest, AfterTheLastFindTheBarLeavesOneSecondLaterWhileTheLastSlotZooms) {
    // One needed find makes the first find the last as well. The count must be changed here,
    // before the scanning stage takes the car.
    StartVisit(
        [](EntityBaseModel& car) { car.GetEntityComponent<EScanningBrokenItemListComponent>()->CountBroken = 1; });
    RunToScanner();
    MarkSounds();
    const int64_t mark = Frame();
    FindNth(0);
    const int64_t found = Frame();
    At(found, 0.6f);
    EXPECT_EQ(Stage().CurrentStep(), 2);
    At(found, 1.0f);
    EXPECT_NEAR(FillX(), 1, 1e-6f);
    EXPECT_EQ(Bar().GetTransform().Position(), ScanningLayout::BarShown);
    At(found, 1.2f);
    EXPECT_NE(Bar().GetTransform().Position(), ScanningLayout::BarShown);
    EXPECT_LT((Slot(0).GetTransform().LocalScale() - Bar()._zoomScale).Length(), 1e-5f);
    At(found, 1.5f);
    EXPECT_EQ(Bar().GetTransform().Position(), ScanningLayout::BarHidden);
    EXPECT_FALSE(Bar().GetGameObject().ActiveSelf());
    // With CountBroken 1 the first find ends the task: the scanner leaves after 0.5 + 1 s, and the hub's step
    // starts in the frame it has gone, with its own sound.
    At(found, 0.6f + 1.5f - 0.02f);
    // 2.08 s is frame 104 after the find, the last one in step 2. The single step below reaches
    // frame 105, or 2.1 s: 0.6 s up to the second sound and 1.5 s for the scanner to leave.
    EXPECT_EQ(Stage().CurrentStep(), 2);
    Step();
    EXPECT_EQ(Stage().CurrentStep(), 3);
    EXPECT_FALSE(Scanner().GetGameObject().ActiveSelf());
    EXPECT_EQ(Scanner().GetTransform().Position(), ScanningLayout::ScannerEnd);
    EXPECT_EQ(Effects(), (std::vector<std::string>{
                             Format("+{0} once ui_menu_button_confirm_14_Scan 0.5", found - mark),
                             Format("+{0} once ui_menu_button_confirm_01_Scan 0.5", found + 30 - mark),
                             Format("+{0} once ui_menu_scan_02_Scan 0.5", Frame() - mark),
                         }));
}

TEST_F(ScanningPartsTest, EveryKitPieceFadesTogetherAndTheLastPieceAloneEndsTheStepOnce) {
    // Dirt and rust are switched on first, so finding them off at the end shows that the stage did
    // it.
    StartVisit([](EntityBaseModel& car) {
        auto& setter = *car.GetEntityComponent<ESetterEntityComponent>();
        setter.EnabledVisualDirt();
        setter.EnabledVisualRust();
    });
    ASSERT_TRUE(StepUntil([&] { return Stage().CurrentStep() == 1; }, 2.1));
    auto& kit = *ClientCar().GetEntityComponent<ECustomizationObjectsComponent>();
    ASSERT_GE(kit.SelectList.size(), 2u);
    for (const auto& [type, piece] : kit.SelectList) EXPECT_TRUE(piece.Parent->ActiveSelf()) << EnumName(type);
    // Half-way through the fade, after its 0.5 s pause: every piece at its mounted spot, all at one alpha.
    Step(static_cast<int>(std::lround((0.5f + 0.35f) * kFramesPerSecond)));
    // The wide limits only prove that the fade is under way. The point is that the other pieces
    // have exactly the first piece's value.
    const float alpha = kit.CustomizationObjects.front().SpriteRenderer->GetColor().a;
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.9f);
    for (const CustomizationObject& piece : kit.CustomizationObjects) {
        EXPECT_EQ(piece.SpriteRenderer->GetColor().a, alpha) << EnumName(piece.KitType);
        EXPECT_EQ(piece.SpriteRenderer->GetTransform().Position(), piece.EndPoint->Position());
    }
    EXPECT_EQ(Stage().CurrentStep(), 1);
    ASSERT_TRUE(StepUntil([&] { return Stage().CurrentStep() == 2; }, 0.4));
    // The last piece ends differently from the rest: its parent is switched off and its sprite
    // returns to the start point, while the others stay active at alpha 0.
    const CustomizationObject& last = kit.CustomizationObjects.back();
    EXPECT_FALSE(last.Parent->ActiveSelf());
    EXPECT_EQ(last.SpriteRenderer->GetTransform().Position(), last.StartPoint->Position());
    for (const auto& [type, piece] : kit.SelectList) {
        if (piece.KitType == last.KitType) continue;
        EXPECT_TRUE(piece.Parent->ActiveSelf()) << EnumName(type);
        EXPECT_EQ(piece.SpriteRenderer->GetColor().a, 0) << EnumName(type);
    }
    auto& setter = *ClientCar().GetEntityComponent<ESetterEntityComponent>();
    EXPECT_FALSE(setter._visualDirt->Enabled());
    EXPECT_FALSE(setter._visualRust->Enabled());
    // If each piece's fade ended the step, the counter would have run on past 2.
    StepSeconds(1);
    EXPECT_EQ(Stage().CurrentStep(), 2);
}

TEST_F(ScanningPartsTest, AClearDuringTheKitFadeCutsItAndItsStepNeverEnds) {
    StartVisit();
    ASSERT_TRUE(StepUntil([&] { return Stage().CurrentStep() == 1; }, 2.1));
    // This is past the 0.5 s pause and 0.3 s into the fade, so the clear hits pieces that are half
    // faded.
    StepSeconds(0.8);
    Stage().ClearModule();
    auto& kit = *ClientCar().GetEntityComponent<ECustomizationObjectsComponent>();
    // Long enough for an uncut fade to report its end: half the fade takes 0.35 s, so it would be
    // over 1.2 s into the step, and this wait goes on to 1.8 s.
    StepSeconds(1);
    EXPECT_EQ(Stage().CurrentStep(), 0);
    EXPECT_EQ(Stage().StepCount(), 0);
    for (const CustomizationObject& piece : kit.CustomizationObjects) {
        EXPECT_FALSE(piece.Parent->ActiveSelf()) << EnumName(piece.KitType);
        EXPECT_EQ(piece.SpriteRenderer->GetColor().a, 1) << EnumName(piece.KitType);
    }
}

TEST_F(ScanningPartsTest, TheHighlightLocksOntoAFindInZeroPointSixSecondsAndIsSilentWhenNotInUse) {
    StartVisit();
    RunToScanner();
    auto& lock = Part<SubSlectModelAnimation>();
    SpriteRenderer* rings[] = {lock._animationObjectOne.Get(), lock._animationObjectTwo.Get(),
                               lock._animationObjectThree.Get()};
    int calls = 0;
    lock.PlayAnimation([&] { ++calls; });
    for (SpriteRenderer* ring : rings) EXPECT_TRUE(ring->GetGameObject().ActiveSelf());
    Step(15);
    // The third ring's run is half over: it has shrunk and faded in further than the slower two.
    EXPECT_LT(rings[2]->GetTransform().LocalScale().x, rings[0]->GetTransform().LocalScale().x);
    EXPECT_GT(rings[2]->GetColor().a, rings[0]->GetColor().a);
    // 15 + 14 + 1 frames make the 30 frames of 0.6 s: no callback at frame 29, exactly one at
    // frame 30.
    Step(14);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    for (SpriteRenderer* ring : rings) {
        EXPECT_FALSE(ring->GetGameObject().ActiveSelf());
        EXPECT_EQ(ring->GetTransform().LocalScale(), lock._startScale);
        EXPECT_EQ(ring->GetColor().a, 0);
    }
    // A next lock starts from the rest state, however soon.
    lock.PlayAnimation([&] { ++calls; });
    Step();
    EXPECT_LT(rings[0]->GetTransform().LocalScale().x, lock._startScale.x);
    EXPECT_GT(rings[0]->GetTransform().LocalScale().x, 0.9f * lock._startScale.x);
    StepSeconds(1.2);
    EXPECT_EQ(calls, 2);

    // When not in use, the call is dropped with its callback, so a caller must not wait for that
    // callback to go on.
    lock.IsUsed = false;
    lock.PlayAnimation([&] { ++calls; });
    StepSeconds(1.2);
    EXPECT_EQ(calls, 2);
    for (SpriteRenderer* ring : rings) EXPECT_FALSE(ring->GetGameObject().ActiveSelf());
}

TEST_F(ScanningPartsTest, TheRingPulseShowsItsRingsOneAfterAnotherAndCallsBackAtOnePointSix) {
    StartVisit();
    RunToScanner();
    auto& pulse = Part<SubPulsationAnimationComponent>();
    SpriteRenderer* rings[] = {pulse._animationObjectOne.Get(), pulse._animationObjectTwo.Get(),
                               pulse._animationObjectThree.Get()};
    auto shown = [&] {
        std::vector<bool> states;
        for (SpriteRenderer* ring : rings) states.push_back(ring->GetGameObject().ActiveSelf());
        return states;
    };
    int calls = 0;
    pulse.PlayAnimation([&] { ++calls; });
    const int64_t start = Frame();
    // Frames count from `start`, not from the row before, so rows must stay in rising order: the
    // loop steps 1, 9, 20, 40 and 10 frames. Frame 80 is 1.6 s.
    struct Row {
        int frame;
        std::vector<bool> shown;
        int calls;
    };
    for (Row row : {Row{1, {true, false, false}, 0}, Row{10, {true, true, false}, 0}, Row{30, {true, true, true}, 0},
                    Row{70, {false, false, true}, 0}, Row{80, {false, false, false}, 1}}) {
        Step(static_cast<int>(start + row.frame - Frame()));
        EXPECT_EQ(shown(), row.shown) << "frame " << row.frame;
        EXPECT_EQ(calls, row.calls) << "frame " << row.frame;
    }
    EXPECT_NEAR(rings[0]->GetColor().a, 1, 1e-6f);
    EXPECT_EQ(rings[0]->GetTransform().LocalScale(), pulse._startScale);
    pulse.IsUsed = false;
    pulse.PlayAnimation([&] { ++calls; });
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
}

TEST_F(ScanningPartsTest, TheScanLineSweepsEndlesslyFromWhereItStartedAndBeepsASecondAfterEachSweep) {
    // A visit left before the scan never moved the line; the next visit's sweep starts where the scene put it.
    StartVisit();
    StepSeconds(1);
    dynamic_cast<ModuleSystem&>(Modules()).ReturnComplete();
    // The next visit starts by itself once the one being left is cleared, so the test only waits
    // for it to reach the scan step.
    ASSERT_TRUE(StepUntil([&] { return !Stage().IsInitialize; }, 2));
    ASSERT_TRUE(StepUntil([&] { return Stage().IsInitialize && Stage().CurrentStep() == 2; }, 6));
    auto& line = Part<SubScanningLineAnimation>();
    Transform& sweep = line._lineObject->GetTransform();
    const float from = sweep.Position().x;
    EXPECT_EQ(from, -11);
    MarkSounds();
    // The sweep from -11 to 20 takes 150 frames, or 3 s: short of 20 at frame 149, on it at 150,
    // and begun again at 151.
    Step(149);
    EXPECT_LT(sweep.Position().x, 20);
    Step();
    EXPECT_EQ(sweep.Position().x, 20);
    Step();
    EXPECT_LT(sweep.Position().x, 0);
    // The beep is due 50 frames after the sweep's end, at +200. This wait runs to frame 201, just
    // past it.
    StepSeconds(1);
    EXPECT_EQ(LoopStartsSinceMark(),
              std::vector<std::string>{Format("+{0} once retro_ui_menu_popup_07_Scan 0.5", 150 + 50)});
    Stage().ClearModule();
    EXPECT_EQ(sweep.Position().x, from);
    EXPECT_FALSE(line._lineObject->ActiveSelf());
}

// The switches are separate: isUsed decides whether the bar is on screen, flyStars whether a find
// sends a star and, with it, fills the slot and shows the check mark.
struct BarSettings {
    bool isUsed, flyStars;
};

class ScanningBarSettingsTest : public ScanningPartsTest, public testing::WithParamInterface<BarSettings> {};

TEST_P(ScanningBarSettingsTest, ABarNotInUseStaysHiddenAndWithoutFlyingStarsOnlyTheFillMarksAFind) {
    const BarSettings row = GetParam();
    StartVisit();
    // Set before the scan step, because the bar comes in with the scanner and a later change could
    // not keep it from showing.
    Bar().IsUsed = row.isUsed;
    Bar()._isUsedFlyStars = row.flyStars;
    RunToScanner();
    EXPECT_EQ(Bar().GetGameObject().ActiveSelf(), row.isUsed);
    FindNth(0);
    const int id = TargetIds()[0];
    EXPECT_EQ(Star() != nullptr, row.flyStars);
    At(Frame(), 1.0f);
    EXPECT_NEAR(FillX(), 1 / 3.0f, 1e-6f);
    EXPECT_EQ(Check(id).ActiveSelf(), row.flyStars);
    EXPECT_EQ(Slot(0).Sprite() == Bar()._starsActiveSprite, row.flyStars);
    EXPECT_EQ(Bar().GetTransform().Position(), row.isUsed ? ScanningLayout::BarShown : ScanningLayout::BarHidden);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScanningBarSettingsTest,
                         testing::Values(BarSettings{false, true}, BarSettings{true, false}));

}  // namespace
