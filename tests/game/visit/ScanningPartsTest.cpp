#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScanningRig.h"
#include "engine/Core/Format.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/visit/Scanning/ScanningTemplate.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

constexpr int kFramesPerSecond = 50;

class ScanningPartsTest : public ScanningRig {
protected:
    SubProgressBarComponent& Bar() const { return Part<SubProgressBarComponent>(); }
    SpriteRenderer& Slot(int i) const { return *Bar()._starsSprites[i].Get(); }
    float FillX() const { return Bar()._progressFill->GetTransform().LocalScale().x; }
    // The star in flight, or null.
    GameObject* Star() const {
        std::vector<GameObject*> stars = driver.FindAll("ScanStar", true);
        return stars.empty() || stars.back()->IsPendingDestroy() ? nullptr : stars.back();
    }
    GameObject& Check(int id) const { return Broken().Parts[id].CompliteSprite->GetGameObject(); }
    // Finds the n-th target of the list and steps to the frame in which the task counts it (t = 0 of a find).
    void FindNth(int n) {
        FindTarget(TargetIds()[n]);
        ASSERT_TRUE(StepUntil([&] { return Task().SelectCount() == n + 1; }, 1));
    }
    // Steps to `seconds` after the find counted in frame `found`.
    void At(int64_t found, float seconds) { Step(static_cast<int>(found + std::lround(seconds * kFramesPerSecond) - Frame())); }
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
    StartVisit([](EntityBaseModel& car) { car.GetEntityComponent<EScanningBrokenItemListComponent>()->CountBroken = 1; });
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
    // starts in the frame it has gone.
    At(found, 0.6f + 1.5f - 0.02f);
    EXPECT_EQ(Stage().CurrentStep(), 2);
    Step();
    EXPECT_EQ(Stage().CurrentStep(), 3);
    EXPECT_FALSE(Scanner().GetGameObject().ActiveSelf());
    EXPECT_EQ(Scanner().GetTransform().Position(), ScanningLayout::ScannerEnd);
    EXPECT_EQ(Effects(), (std::vector<std::string>{
                             Format("+{0} once ui_menu_button_confirm_14_Scan 0.5", found - mark),
                             Format("+{0} once ui_menu_button_confirm_01_Scan 0.5", found + 30 - mark),
                         }));
}

struct BarSettings {
    bool isUsed, flyStars;
};

class ScanningBarSettingsTest : public ScanningPartsTest, public testing::WithParamInterface<BarSettings> {};

TEST_P(ScanningBarSettingsTest, ABarNotInUseStaysHiddenAndWithoutFlyingStarsOnlyTheFillMarksAFind) {
    const BarSettings row = GetParam();
    StartVisit();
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
