/*
 * Plays three engine steps by finger on the car: blowing the puffs away, dragging the broken gears
 * into a chest and dragging new gears onto the slots. Animations run between the actions, so
 * StepUntil waits for the state the next action needs, and a wait that runs out ends the test. The
 * callbacks set at the start write into the module's own trace, which lets the closing comparison
 * check the order of the whole run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Sdl/Screenshot.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/ESmokeEngineComponent.h"
#include "game/stations/mechanical/kit/SubChestOpenComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "support/EngineStationScene.h"

using namespace game;

namespace {

class EngineGears : public testing_support::EngineStationScene {};

TEST_F(EngineGears, TheChildBlowsThePuffsAndChangesTheBrokenGearsOfTheRealCar) {
    Build();
    StartVisit(EntitySelectType::Truck);
    std::vector<std::string>& trace = Module().Trace;
    airGun->Step.OnComplete = [&trace] { trace.push_back("AirGun.OnComplete"); };
    broken->Step.OnComplete = [&trace] { trace.push_back("BrokenGears.OnComplete"); };
    newGears->Step.OnComplete = [&trace] { trace.push_back("NewGears.OnComplete"); };

    // The gun comes after a second and is ready once it has arrived and popped.
    ASSERT_TRUE(StepUntil([&] { return airGun->Gun.Handle.IsDraggable; }, 3));
    int puffs = static_cast<int>(airGun->Step.Puffs().size());
    EXPECT_EQ(puffs, 8);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CompressEngine", 0), 1);
    engine::Vec3 at = airGun->Gun.Handle.GetTransform().Position();
    driver->PointerDownWorld(0, at);
    // The pointer stays down across the screenshot, so the picture is taken with the gun held.
    Step(3);
    engine::sdl::RenderToPng(Engine(), ScreenshotPath("engine-air-gun-out.png"));
    driver->PointerUpWorld(0, at);
    Step();
    ASSERT_TRUE(BlowEveryPuff());
    EXPECT_EQ(trace.back(), "AirGun.OnComplete");
    // The step's callback has run, but the module has not counted the step yet; the count reaches
    // 1 during the wait below.
    EXPECT_EQ(Module().Completions, 0);
    // Taken before the next step begins, to show later that the chest step works on these same
    // gears and not on a new pick.
    std::vector<EGearComponent*> picked = BrokenGears();
    ASSERT_TRUE(StepUntil([&] { return Module().Completions == 1; }, 3));

    // The chest slides in; each broken gear goes into it.
    ASSERT_TRUE(StepUntil([&] { return !broken->Chest.Move.RunningSequence().IsActive(); }, 2));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("BrokenEngine", 0), 1);
    std::vector<EGearComponent*> gears = BrokenGears();
    EXPECT_EQ(gears, picked) << "the broken gears are those the air-gun step showed";
    ASSERT_EQ(gears.size(), 3u);
    // Each gear has to be switched off before the next drag starts. The last one completes the
    // step, so the trace already ends with its callback when the loop is left.
    for (EGearComponent* gear : gears) {
        DragGearToChest(*gear);
        ASSERT_TRUE(StepUntil([&] { return !gear->GetGameObject().ActiveSelf(); }, 2));
    }
    EXPECT_EQ(trace.back(), "BrokenGears.OnComplete");
    ASSERT_TRUE(StepUntil([&] { return Module().Completions == 2; }, 2));

    // The conveyor brings one gear per slot; each goes onto its own slot, then the set spins.
    ASSERT_TRUE(StepUntil([&] { return newGears->Gears[0]->_circleCollider->Enabled(); }, 4));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NewEngine", 0), 1);
    // New gear i belongs to the slot of broken gear i, whose transform still gives the position
    // although its object was switched off in the chest loop. After the drop the dragged object is
    // switched off too, and the car's own gear reports PartGear.
    for (size_t i = 0; i < gears.size(); ++i) {
        SubGearsDraggableComponent& gear = *newGears->Gears[i];
        DragNewGear(gear, gears[i]->GetTransform().Position());
        ASSERT_TRUE(StepUntil([&] { return !gear.GetGameObject().ActiveSelf(); }, 2));
        EXPECT_TRUE(gears[i]->PartGear());
    }
    EXPECT_EQ(trace.back(), "NewGears.OnComplete");
    Step(40);
    engine::sdl::RenderToPng(Engine(), ScreenshotPath("engine-gears-spinning.png"));
    ASSERT_TRUE(StepUntil([&] { return Module().Finished; }, 4));
    // Three steps leave three entries each (start, OnComplete, CompleteComponents) and NextModule
    // closes the run: 3 * 3 + 1 = 10.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"start AirGun", "AirGun.OnComplete", "CompleteComponents", "start BrokenGears",
                                        "BrokenGears.OnComplete", "CompleteComponents", "start NewGears",
                                        "NewGears.OnComplete", "CompleteComponents", "NextModule"}));
}

}  // namespace
