#include <gtest/gtest.h>

#include "StationChoiceScene.h"
#include "engine/Core/EnumNames.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/visit/Arrival/ClientArrivalModule.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "support/StandIn/StandInStation.h"

using namespace engine;
using namespace game;
using namespace visit_test;

namespace {

class StandIn : public StationChoice {
protected:
    // The car's body as the default view shows it.
    const EChangeDefaultItem& Body() const {
        for (const EChangeDefaultItem& item :
             Car().GetEntityComponent<EModelChangeComponent>()->DefaultElement.DefaultItems) {
            if (item.ItemType == EntityItemType::Corpys) return item;
        }
        throw std::logic_error("the car has no body");
    }
};

// What every station hands back like: the part repaired, the station gone from the visit, OnComplete raised
// once after it has gone, so the hub's Complete runs last.
TEST_F(StandIn, DoneShowsThePartRepairedRemovesTheStandInAndRaisesOnCompleteOnce) {
    AbstractModuleModel& station = PlayToStation(kSeed, ModuleType::WashModule);
    EXPECT_EQ(station.GetGameObject().Path(), StandInPath(ModuleType::WashModule));
    EXPECT_NE(dynamic_cast<StandInStation*>(&station), nullptr);
    EXPECT_EQ(Car().GetTransform().Position(), StandInStation::CarAt);
    EXPECT_NE(Body().ItemSprite->Sprite(), Body().DefaultSprite) << "the body is still dirty";
    EXPECT_EQ(Modules().GetListModule().size(), 5u);
    int raised = 0;
    bool goneWhenRaised = false;
    Subscription watch = station.OnComplete.Add([&] {
        ++raised;
        goneWhenRaised = Modules().GetModule<StandInStation>() == nullptr && Modules().GetListModule().size() == 4;
    });
    WaitForCurtain();

    // Two ends of its step in one frame hand back once.
    station.CompleteComponents();
    station.CompleteComponents();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(goneWhenRaised);
    EXPECT_EQ(Hub().CountComplete(), 2);
    EXPECT_EQ(Body().ItemSprite->Sprite(), Body().DefaultSprite);
    EXPECT_TRUE(station.GetGameObject().IsPendingDestroy());
    Step();
    EXPECT_EQ(driver.Find(StandInPath(ModuleType::WashModule), true), nullptr);
}

// Leaving in the middle of a station ends the visit as anywhere past the arrival: the station goes with the car,
// the hub is cleared, and the next client comes.
TEST_F(StandIn, LeavingDuringAStationDropsItAndClearsTheHubForTheNextClient) {
    PlayToStation(kSeed, ModuleType::WindShieldModule);
    WaitForCurtain();
    const std::string back = "GameScene/Windows/Canvas/GameControls/BackButton";
    ASSERT_TRUE(driver.TapObject(back));
    driver.Wait(0.6);
    ASSERT_TRUE(driver.TapObject(back));
    ASSERT_TRUE(StepUntil([&] { return !Modules().IsStartGame(); }, 3));
    Step();
    EXPECT_EQ(driver.Find(StandInPath(ModuleType::WindShieldModule), true), nullptr);
    EXPECT_EQ(Modules().GetListModule().size(), 4u);
    for (ModuleType station : kOffered) {
        EXPECT_FALSE(driver.Find(kScanningStage + "/Hub/PassengerCar/" + EnumName(station), true)->ActiveSelf());
    }
    EXPECT_FALSE(Tutor().IsPlay());
    EXPECT_TRUE(Floor().ActiveSelf());
    EXPECT_TRUE(LiftObject().ActiveSelf());
    EXPECT_TRUE(StepUntil([&] { return Modules().GetModule<ClientArrivalModule>()->IsInitialize; }, 3));
    EXPECT_FALSE(log.Contains("Exception"));
}

}  // namespace
