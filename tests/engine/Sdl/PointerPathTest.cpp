#include <gtest/gtest.h>

#include "TestScene.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Ui/Button.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class PointerPathTest : public testing_support::HeadlessEngine {};

// Through the engine's input queue and dispatch, as the window feeds them: a tap on the button clicks it; a press
// on it released elsewhere does not.
TEST_F(PointerPathTest, ATapOnTheTestSceneButtonClicksIt) {
    GameObject& buttonObject = testscene::Build(Engine());
    Step();
    int clicks = 0;
    Subscription sub = buttonObject.GetComponent<Button>()->OnClick.Add([&] { ++clicks; });
    GameDriver driver(Engine());
    ASSERT_TRUE(driver.TapObject("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
    driver.DragScreen(driver.ScreenPointOf(buttonObject), {20, 20}, 0.1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
