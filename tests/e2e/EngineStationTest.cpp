#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/SceneManager.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/stations/mechanical/engine/EEngineGearsSystemComponent.h"
#include "game/stations/mechanical/engine/EEngineSystemComponent.h"
#include "game/stations/mechanical/engine/EngineTutorComponent.h"
#include "game/stations/mechanical/engine/PourOilComponent.h"
#include "game/visit/VisitStages.h"
#include "support/EngineStationPlay.h"
#include "support/HubVisit.h"
#include "support/StageList.h"

using namespace engine;
using namespace game;

namespace {

// The car's engine parts show their repaired look.
bool EngineLooksRepaired(const EntityBaseModel& car) {
    for (const EChangeDefaultItem& item :
         car.GetEntityComponent<EModelChangeComponent>()->DefaultElement.DefaultItems) {
        if (std::find(item.TypeSelectModule.begin(), item.TypeSelectModule.end(), ModuleType::EngineModule) ==
            item.TypeSelectModule.end())
            continue;
        if (item.IsUsedParticle ? item.ParticleEffects->GetGameObject().ActiveSelf()
                                : item.ItemSprite->Sprite() != item.DefaultSprite)
            return false;
    }
    return true;
}

bool AnyGearShown(const EntityBaseModel& car) {
    for (Transform* t : car.GetEntityComponent<EEngineGearsSystemComponent>()->GetGearTransform()) {
        if (t->GetGameObject().ActiveSelf()) return true;
    }
    return false;
}

bool AnyFillerShown(const EntityBaseModel& car) {
    for (const auto& ref : car.GetEntityComponent<EEngineSystemComponent>()->Engines) {
        if (ref->GetGameObject().ActiveSelf()) return true;
    }
    return false;
}

// The engine station as the hub makes it, in the real game from a fresh install (seed 7: the passenger car with its
// body, windshield and engine broken), played by finger.
class EngineStation : public testing_support::HubVisit {
protected:
    AbstractModuleModel& Start() {
        AbstractModuleModel& station = PlayToStation(SeedFor(ModuleType::EngineModule), ModuleType::EngineModule);
        _station = &station;
        handBack = station.OnComplete.Add([this] { ++handBacks; });
        WaitForCurtain();
        return station;
    }
    AbstractModuleModel* Station() const { return _station.Get(); }
    EngineTutorComponent& Tutor() const {
        return *Station()->ComponentProvider->GetModuleComponent<EngineTutorComponent>();
    }
    bool HandShown() const {
        GameObject* hand = driver.Find(Station()->GetGameObject().Path() + "/EngineTutor/TutorKit/Hand");
        return hand && hand->ActiveInHierarchy();
    }
    void CheckIdleHint(bool heard);

    int handBacks = 0;
    Subscription handBack;

private:
    WeakRef<AbstractModuleModel> _station;
};

// Four tutored steps, the loading screen, and the car back at the hub with its engine repaired and its gears and
// fillers put away; the hub's completion runs once, after the station is gone.
TEST_F(EngineStation, FromTheHubThroughItsStepsAndBack) {
    AbstractModuleModel& station = Start();
    EXPECT_EQ(station.StepCount(), 5);
    EXPECT_FALSE(EngineLooksRepaired(Car()));
    std::vector<TutorEngineType> stages;
    testing_support::EngineStationPlay play(driver, station);
    std::string why;
    stages.push_back(Tutor().Type());
    ASSERT_TRUE(play.BlowPuffs(why)) << why;
    stages.push_back(Tutor().Type());
    ASSERT_TRUE(play.GearsIntoTheChest(why)) << why;
    stages.push_back(Tutor().Type());
    ASSERT_TRUE(play.NewGearsOntoTheirSlots(why)) << why;
    stages.push_back(Tutor().Type());
    EXPECT_TRUE(BackButtonShown());
    ASSERT_TRUE(play.PourTheBottles(why)) << why;
    EXPECT_EQ(stages, (std::vector<TutorEngineType>{TutorEngineType::AirGun, TutorEngineType::BrokenGears,
                                                    TutorEngineType::NewGears, TutorEngineType::Bottle}));
    EXPECT_FALSE(Tutor().Play) << "the last pour switches the tutorial off";
    EXPECT_FALSE(BackButtonShown());

    // The engine runs, then step 5 shows the fillers behind the loading screen.
    ASSERT_TRUE(StepUntil([&] { return station.CurrentStep() == 4; }, 6));
    EXPECT_TRUE(CurtainShown());
    EXPECT_TRUE(AnyFillerShown(Car()));
    EXPECT_EQ(handBacks, 0);
    ASSERT_TRUE(StepUntil([&] { return handBacks == 1; }, 2)) << "1.5 s later the lift ends the step";
    Step();
    EXPECT_EQ(Station(), nullptr) << "removed";
    EXPECT_EQ(Current(), &Scanning());
    EXPECT_TRUE(EngineLooksRepaired(Car()));
    EXPECT_FALSE(AnyGearShown(Car()));
    EXPECT_FALSE(AnyFillerShown(Car()));
    WaitForIcons();
    EXPECT_EQ(handBacks, 1);
    for (const char* flag : {"CompressEngine", "BrokenEngine", "NewEngine", "LiquidEngine"})
        EXPECT_EQ(PlayerPrefs::GetInt(flag, 0), 1) << flag;
    EXPECT_FALSE(log.Contains("Exception in"));
}

// Left alone for the tutorial's idle time, the paw demonstrates the air gun; the hint line speaks only once the
// step's introduction was heard on an earlier visit, once per showing. A touch takes the hint away at once.
void EngineStation::CheckIdleHint(bool heard) {
    if (heard) PlayerPrefs::SetInt("CompressEngine", 1);
    Start();
    int64_t from = Frame();
    ASSERT_TRUE(StepUntil([&] { return Tutor().ShowTutor(); }, Tutor()._timeBeforeShowing + 1));
    EXPECT_TRUE(HandShown());
    StepSeconds(4);
    std::vector<std::string> voices = PlayedSince(AudioSourceType::Voice, from);
    long hints = std::count_if(voices.begin(), voices.end(),
                               [](const std::string& v) { return v.ends_with(" murkosh_motor_fan"); });
    EXPECT_EQ(hints, heard ? 1 : 0) << ::testing::PrintToString(voices);
    driver.PointerDownWorld(0, {0, -8, 0});
    Step();
    EXPECT_FALSE(Tutor().ShowTutor());
    EXPECT_FALSE(HandShown());
    driver.PointerUpWorld(0, {0, -8, 0});
    Step();
}

TEST_F(EngineStation, IdleHintIsSilentOnTheFirstVisit) {
    CheckIdleHint(false);
}

TEST_F(EngineStation, IdleHintSpeaksAfterAnEarlierVisit) {
    CheckIdleHint(true);
}

// The back button twice in the middle of the fluids step: the visit ends, the station is cleared and destroyed
// without handing back, and the next client's visit starts whole.
TEST_F(EngineStation, LeftMidStationLeavesNothingRunning) {
    AbstractModuleModel& station = Start();
    testing_support::EngineStationPlay play(driver, station);
    std::string why;
    ASSERT_TRUE(play.BlowPuffs(why) && play.GearsIntoTheChest(why) && play.NewGearsOntoTheirSlots(why)) << why;
    auto* fluids = station.ComponentProvider->GetModuleComponent<PourOilComponent>();
    ASSERT_TRUE(StepUntil([&] { return fluids->BottlesLeft() == 3; }, 6));
    EntityBaseModel* car = &Car();
    WeakRef<EntityBaseModel> oldCar(car);
    ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/GameControls/BackButton"));
    StepSeconds(0.3);
    ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/GameControls/BackButton"));
    ASSERT_TRUE(StepUntil([&] { return Station() == nullptr; }, 4));
    EXPECT_EQ(handBacks, 0);
    EXPECT_EQ(oldCar.Get(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Modules().Model.Get() != nullptr; }, 4)) << "the next client comes";
    StepSeconds(3);
    EXPECT_FALSE(log.Contains("Exception in"));
    EXPECT_EQ(driver.Find("GameScene/ModuleSystem/EntityConteiner/EngineModuleDynamic", true), nullptr);
}

// Stands the fixed-route engine station between the visit's arrival and its win, as a stage list naming it does,
// in the real game scene.
class EngineFixedRoute : public testing_support::HeadlessEngine {
protected:
    EngineFixedRoute() {
        RegisterGame(Engine());
        Engine().Scenes().Register(GameSceneIndex, "Game", [](engine::Engine& e, Scene& s) {
            BuildGameScene(e, s);
            BuildVisitStages(e, testing_support::ModulesWithoutStages(s),
                             {"ClientArrivalModule", "EngineModule", "WinModule", "ClientDepartureModule"});
        });
        Engine().Scenes().LoadScene(GameSceneIndex);
        Step();
        StepSeconds(2);
    }
    ModuleSystem& Modules() const { return *driver.Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>(); }
    AbstractModuleModel& Station() const {
        return *driver.Find("GameScene/ModuleSystem/Stages/EngineModule", true)->GetComponent<AbstractModuleModel>();
    }
    EntityBaseModel* Car() const { return dynamic_cast<EntityBaseModel*>(Modules().Model.Get()); }
    AbstractModuleModel* Current() const {
        const auto& list = Modules().GetListModule();
        int at = Modules().GetCurrentModuleIndex();
        return at >= 0 && at < static_cast<int>(list.size()) ? list[at].Get() : nullptr;
    }

    // One visit's engine stage: reached, played through, and handed over to the win.
    void PlayOneVisit() {
        ASSERT_TRUE(StepUntil([&] { return Current() == &Station() && Station().IsInitialize; }, 40));
        EXPECT_EQ(Station().StepCount(), 4);
        EXPECT_FALSE(TimerFacade::Instance()->TimerCanBlockGame()) << "the station forbids the timer's block";
        EXPECT_EQ(Station().ComponentProvider->GetModuleComponent<EngineTutorComponent>(), nullptr);
        testing_support::EngineStationPlay play(driver, Station());
        std::string why;
        bool looked = EngineLooksRepaired(*Car());
        ASSERT_TRUE(play.PlayTheSteps(why)) << why;
        EntityBaseModel* car = Car();
        ASSERT_TRUE(StepUntil([&] { return Current() != &Station(); }, 8)) << "the win follows";
        EXPECT_FALSE(AnyGearShown(*car));
        EXPECT_EQ(EngineLooksRepaired(*car), looked) << "this form leaves the engine's look alone";
    }

    engine::GameDriver driver{Engine()};
};

// Two visits in a row: each reaches the engine stage, plays its four steps without a tutorial or lift, hides the
// gears and hands over to the win; the second finds its bottles back on the row.
TEST_F(EngineFixedRoute, TwoVisitsInARow) {
    ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    PlayOneVisit();
    ASSERT_TRUE(StepUntil([&] { return !Station().IsInitialize; }, 30)) << "the visit ends";
    PlayOneVisit();
    EXPECT_FALSE(log.Contains("Exception in"));
}

}  // namespace
