#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScanningRig.h"
#include "engine/Core/Format.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

// A visit at its scanning task, the scanner waiting at its start; its finds are recorded instead of handed to the
// task, and the idle moments are counted.
class ScannerTest : public ScanningRig {
protected:
    void SetUp() override {
        StartVisit();
        RunToScanner();
        Scanner().OnComplete = [this](int id) { found.push_back(id); };
        Scanner().OnIdle.Add([this] { ++idles; }).Release();
    }
    PointerEvent At(Vec3 world) {
        PointerEvent e;
        e.Position = driver.WorldToScreen(world);
        return e;
    }
    // The scanner, standing at `at`, pressed there and dragged to `to` by one drag event, without a frame between.
    void DragFrom(Vec3 at, Vec3 to) {
        Scanner().GetTransform().SetPosition(at);
        Scanner().OnPointerDown(At(at));
        Scanner().OnPointerDrag(At(to));
    }
    bool ColliderOn() { return Scanner()._dragCollider->Enabled(); }
    void Park(const std::vector<int>& ids, Vec3 at) {
        for (int id : ids) Target(id).GetTransform().SetPosition(at);
    }

    std::vector<int> found;
    int idles = 0;
};

TEST_F(ScannerTest, FollowsTheFingerFromInsideTheBayEdgesIncludedAndIsSentBackFromBeyond) {
    struct Row {
        Vec3 at;
        bool follows;
    };
    const Vec3 inward{-0.3f, 0.2f, 0};
    for (Row row : {Row{{11, 0, 0}, true}, Row{{-11, 5, 0}, true}, Row{{5, -5, 0}, true}, Row{{11.05f, 0, 0}, false},
                    Row{{-5, 5.05f, 0}, false}, Row{{3, -5.05f, 0}, false}}) {
        SCOPED_TRACE(Format("from ({0}, {1})", row.at.x, row.at.y));
        const Vec3 to = row.at + Vec3{row.at.x > 0 ? inward.x : -inward.x, row.at.y > 0 ? -inward.y : inward.y, 0};
        DragFrom(row.at, to);
        Vec3 now = Scanner().GetTransform().Position();
        if (row.follows) {
            EXPECT_NEAR(now.x, to.x, 1e-3f);
            EXPECT_NEAR(now.y, to.y, 1e-3f);
            EXPECT_TRUE(ColliderOn());
        } else {
            EXPECT_EQ(now, row.at);
            EXPECT_FALSE(ColliderOn());
            // Dead until the next press: later drags of this finger leave it flying back.
            Scanner().OnPointerDrag(At({0, 0, 0}));
            Step();
            EXPECT_NE(Scanner().GetTransform().Position(), Vec3{});
            StepSeconds(1);
            EXPECT_LT((Scanner().GetTransform().Position() - Scanner()._startPos).Length(), 1e-5f);
            EXPECT_TRUE(ColliderOn());
        }
        Scanner().OnPointerUp(At(to));
        Step();
    }
    EXPECT_TRUE(found.empty());
}

TEST_F(ScannerTest, APhysicsStepSendsAHeldScannerBackOnceAndItStaysDeadUntilTheNextPress) {
    Press(Scanner().GetTransform().Position());
    Scanner().GetTransform().SetPosition({14, 2, 0});
    MoveFinger({13, 2, 0});
    EXPECT_FALSE(ColliderOn());
    // One flight of 1 s from where it was sent back, however long it stays outside on the way.
    Step(47);
    EXPECT_FALSE(ColliderOn());
    Release();
    EXPECT_EQ(idles, 0);
    Step();
    EXPECT_EQ(Scanner().GetTransform().Position(), Scanner()._startPos);
    EXPECT_TRUE(ColliderOn());
    Step(20);
    EXPECT_EQ(idles, 1);

    // Held through the return, the finger moves it no more; the next press does.
    Press(Scanner().GetTransform().Position());
    Scanner().GetTransform().SetPosition({0, 5.5f, 0});
    MoveFinger({0, 4, 0});
    StepSeconds(1.1);
    MoveFinger({-3, 2, 0});
    EXPECT_EQ(Scanner().GetTransform().Position(), Scanner()._startPos);
    Release();
    EXPECT_EQ(idles, 2);
    DragScannerTo({-3, 2, 0});
    EXPECT_NEAR(Scanner().GetTransform().Position().x, -3, 1e-3f);
    EXPECT_NEAR(Scanner().GetTransform().Position().y, 2, 1e-3f);
}

TEST_F(ScannerTest, FindsTheFirstTargetInListOrderWithinATenUnitReachDepthIncluded) {
    const std::vector<int> ids = TargetIds();
    ASSERT_GE(ids.size(), 2u);
    const Vec3 finger{-4, 1, 0};
    struct Row {
        const char* name;
        float first, second;  // each target's distance from the finger across the screen; the targets stand at z 10
        bool firstDone;
        int expected;  // index in the list, -1 for none
    };
    for (Row row : {Row{"both in reach", 0.5f, 0.5f, false, 0}, Row{"the first 1.5 off", 1.5f, 1.4f, false, 1},
                    Row{"both 1.5 off", 1.5f, 1.5f, false, -1}, Row{"the first found before", 0, 1, true, 1}}) {
        SCOPED_TRACE(row.name);
        found.clear();
        Park(ids, {8, 4, 10});
        Target(ids[0]).GetTransform().SetPosition(finger + Vec3{row.first, 0, 10});
        Target(ids[1]).GetTransform().SetPosition(finger + Vec3{0, -row.second, 10});
        for (ScanningDragModel& target : Scanner().GetItemModel()) target.IsDetected = false;
        Scanner().GetItemModel()[0].IsDetected = row.firstDone;
        Scanner().Active = true;
        DragFrom(Scanner()._startPos, finger);
        EXPECT_EQ(Scanner().Active, row.expected < 0);
        EXPECT_EQ(ColliderOn(), row.expected < 0);
        StepSeconds(0.5);
        EXPECT_EQ(found, row.expected < 0 ? std::vector<int>{} : std::vector<int>{ids[row.expected]});
        if (row.expected >= 0) {
            // The found target steps back to depth 20, and the scanner rests on it.
            Vec3 target = Target(ids[row.expected]).GetTransform().Position();
            EXPECT_EQ(target.z, 20);
            EXPECT_EQ(Scanner().GetTransform().Position(), target);
        }
        Scanner().OnPointerUp(At(finger));
        Scanner().PlayDrag();
        Step();
    }
    // The next drag brings the scanner back to depth 0.
    DragFrom(Scanner().GetTransform().Position(), {-6, 2, 0});
    EXPECT_EQ(Scanner().GetTransform().Position().z, 0);
}

}  // namespace
