#include <gtest/gtest.h>

#include "TestScene.h"
#include "engine/Sdl/PointerFeed.h"
#include "engine/Ui/Button.h"
#include "support/HeadlessEngine.h"

using namespace engine;

namespace {

class PointerFeedTest : public testing_support::HeadlessEngine {};

// The window's path for a finger: press and release over the test scene's button (screen pixels, y up).
TEST_F(PointerFeedTest, AFingerOnTheButtonClicksIt) {
    GameObject& buttonObject = testscene::Build(Engine());
    Step();
    int clicks = 0;
    Subscription sub = buttonObject.GetComponent<Button>()->OnClick.Add([&] { ++clicks; });
    sdl::PointerFeed feed(Engine());
    feed.Down(1, {320, 60});
    Step();
    feed.DeliverHeld();
    feed.Up(1, {330, 62});
    EXPECT_EQ(clicks, 1);
    feed.Down(1, {320, 60});
    feed.Up(1, {20, 20});  // released off the button
    EXPECT_EQ(clicks, 1);
}

}  // namespace
