/*
 * Plays the wheel station's first two steps in one continuous run: the jack is dragged under the
 * car and pumped three times, then the wrench unscrews four bolts. Each stage starts from the
 * state the one before it left, so the order of the blocks matters, and ASSERT stops the run where
 * later checks would be meaningless. The module's completion count marks the handover from jack to
 * wrench. The last part clears the module and compares the scene with values taken before or
 * during play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Sdl/Screenshot.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/stations/mechanical/wheel/ERemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/InstallationJackComponent.h"
#include "game/stations/mechanical/wheel/RemovableWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBoltFlyComponent.h"
#include "game/stations/mechanical/wheel/SubDraggableWrenchComponent.h"
#include "game/stations/mechanical/wheel/SubJackUpComponent.h"
#include "game/stations/mechanical/wheel/SubTapToPumpJackComponent.h"
#include "support/WheelStationScene.h"

using namespace game;

namespace {

class WheelJackAndWrench : public testing_support::WheelStationScene {};

TEST_F(WheelJackAndWrench, TheChildJacksTheRealCarUpAndUnscrewsEveryBolt) {
    Build();
    StartVisit();
    engine::Transform& car = Car().GetTransform();
    ASSERT_TRUE(StepUntil([&] { return jack->Handle.GetTransform().Position().x < 3.7f; }, 2));
    Step(25);  // the roll-in's bounce
    ASSERT_TRUE(DragJackUnderCar()) << driver->DumpHierarchy();
    // The pumping loop below taps exactly three times, so it needs the full count of taps to be
    // left here. Placing the jack alone must not complete the step.
    ASSERT_TRUE(StepUntil([&] { return jack->Pump.TapsLeft() == 3; }, 3));
    EXPECT_EQ(Module().Completions, 0);

    // These starting offsets are the units for the expected heights and rises below. They are read
    // before the first tap, and the same values are expected again after ClearModule.
    float c = jack->Up.OffsetUpEntity();
    float j = jack->Up.OffsetUpJack();
    std::vector<float> heights;
    std::vector<float> rises;
    for (int tap = 0; tap < 3; ++tap) {
        Step(80);  // the first rise, then the arm at rest
        if (tap == 1) engine::sdl::RenderToPng(Engine(), ScreenshotPath("wheel-jack-pumping.png"));
        // The plate is read just before the tap, once earlier movement has settled, so each entry
        // in rises holds one tap's lift. The car's heights are absolute instead.
        float plate = jack->Jack.Plate->GetTransform().Position().y;
        TapPump();
        Step(40);
        heights.push_back(car.Position().y);
        rises.push_back(jack->Jack.Plate->GetTransform().Position().y - plate);
    }
    // The car stands at c, 2c and 4c after the three taps, so the taps lift it by c, c and 2c.
    EXPECT_NEAR(heights[0], c, 1e-4f);
    EXPECT_NEAR(heights[1], 2 * c, 1e-4f);
    EXPECT_NEAR(heights[2], 4 * c, 1e-4f);
    // Each tap lifts the plate 1.4 times as far as the one before: j, 1.4j, then 1.4 x 1.4 =
    // 1.96j.
    EXPECT_NEAR(rises[0], j, 1e-4f);
    EXPECT_NEAR(rises[1], 1.4f * j, 1e-4f);
    EXPECT_NEAR(rises[2], 1.96f * j, 1e-4f);
    ASSERT_TRUE(StepUntil([&] { return Module().Completions == 1; }, 2));
    // The wrench step's jack copy takes the jack's pose where the jack stood.
    EXPECT_TRUE(copy->Root->ActiveSelf());
    EXPECT_FALSE(jack->Jack.Root->ActiveSelf());
    // The plate, the lines and the wheels are moving parts of the jack, so the copy has to match
    // their pumped state as well as the root's place, or the swap would show as a jump.
    EXPECT_NEAR(copy->Plate->GetTransform().LocalPosition().y, jack->Jack.Plate->GetTransform().LocalPosition().y,
                1e-5f);
    EXPECT_NEAR(copy->Lines->GetTransform().LocalScale().y, jack->Jack.Lines->GetTransform().LocalScale().y, 1e-5f);
    EXPECT_NEAR(copy->Wheels[0]->EulerAngles().z, jack->Jack.Wheels[0]->EulerAngles().z, 1e-3f);
    EXPECT_NEAR(copy->Root->GetTransform().Position().x, jack->Jack.Root->GetTransform().Position().x, 1e-4f);

    auto& window = CarPart<ERemovableWheelComponent>();
    ASSERT_TRUE(StepUntil(
        [&] { return wrench->Wrench.IsActiveAndEnabled() && wrench->Step.BoltsDone() == 0 && wrench->Wrench.OffTutor; },
        4));
    Step(20);
    engine::sdl::RenderToPng(Engine(), ScreenshotPath("wheel-wrench-on-bolt.png"));
    for (int bolt = 0; bolt < 4; ++bolt) {
        TurnWrench();
        if (bolt == 0) {
            // The first bolt is caught shortly after it is counted, so the picture shows it away
            // from the wheel.
            ASSERT_TRUE(StepUntil([&] { return wrench->Bolts.Count() == 1; }, 2));
            Step(12);
            engine::sdl::RenderToPng(Engine(), ScreenshotPath("wheel-bolt-flew.png"));
        }
        ASSERT_TRUE(StepUntil([&] { return wrench->Step.BoltsDone() == bolt + 1; }, 3)) << "bolt " << bolt;
        Step(60);  // the group turns the next bolt to the wrench
    }
    ASSERT_TRUE(StepUntil([&] { return Module().Finished; }, 3));
    // One completion came from the jack step and the second from the wrench step.
    EXPECT_EQ(Module().Completions, 2);
    EXPECT_EQ(wrench->Bolts.Count(), 4);
    for (const EBoltTargetModel& bolt : window.RemovableWheelModel.TargetItem) {
        EXPECT_FALSE(bolt.TargetBolt->ActiveSelf());
    }
    // The default of 0 makes a flag that was never written fail the check.
    for (const char* flag : {"InstalJackRemove", "PumpJackRemove", "KeyRemove"}) {
        EXPECT_EQ(engine::PlayerPrefs::GetInt(flag, 0), 1) << flag;
    }
    // Of the three first-time voices only the jack's install line muffles sound and music.
    int muffled = 0;
    for (const engine::MixerParameterWrite& write : engine::Audio::Of(Engine()).Headless()->MixerWrites()) {
        if (write.name == "SoundVolume" && write.decibels < -9) ++muffled;
    }
    EXPECT_EQ(muffled, 1);

    // The visit's end clears the steps: every part is back where it was built, the car's bolts show again, and the
    // jack's and wrench's Play stay set.
    Module().ClearModule();
    EXPECT_TRUE(jack->Step.Play);
    EXPECT_TRUE(wrench->Step.Play);
    EXPECT_NEAR(jack->Jack.Plate->GetTransform().LocalPosition().y, game::JackPicture::kPlateRest.y, 1e-6f);
    EXPECT_NEAR(jack->Up.OffsetUpJack(), j, 1e-6f);
    EXPECT_NEAR(jack->Up.OffsetUpEntity(), c, 1e-6f);
    EXPECT_NEAR(jack->Handle.GetTransform().Position().x, jack->Roll._startPos.x, 1e-5f);
    EXPECT_FALSE(copy->Root->ActiveSelf());
    for (const EBoltTargetModel& bolt : window.RemovableWheelModel.TargetItem) {
        EXPECT_TRUE(bolt.TargetBolt->ActiveSelf());
    }
    for (const auto& holder : wrench->Bolts._boltParent) EXPECT_FALSE(holder->ActiveSelf());
    // The group was turned to bring each bolt to the wrench, so its angle has to return to zero
    // for the next visit.
    EXPECT_NEAR(window.RemovableWheelModel.TargetGroup->GetTransform().EulerAngles().z, 0, 1e-4f);
    EXPECT_NEAR(wrench->Wrench.GetTransform().Position().y, wrench->Wrench.StartPos.y, 1e-5f);
    EXPECT_EQ(wrench->Dimmer._bgSprite->SortingOrder(), SubBGFadeComponent::kRestOrder);
    EXPECT_FLOAT_EQ(wrench->Dimmer._bgSprite->GetColor().a, 0);
}

}  // namespace
