#include <gtest/gtest.h>

#include "PaintScene.h"
#include "engine/Physics/Collider2D.h"

namespace paint_test {

using namespace game;

class PaintStationTest : public PaintScene {};

TEST_F(PaintStationTest, TheHubMadeStationPaintsTheCarAndHandsBackOnce) {
    Build();
    StartVisit();
    Step();
    StartOnDemand();
    WaitForCan();
    GrabCan();
    SprayPoints();
    EXPECT_TRUE(Can().IsUsed);
    ReleaseFinger();
    ASSERT_TRUE(StepUntil([this] { return completions > 0; }, 10));
    Step(10);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(Car().GetTransform().Position().x, 25, 1e-3);
}

}  // namespace paint_test
