#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Render/Screen.h"
#include "engine/Sdl/Screenshot.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/stations/mechanical/wheel/BoltSetupComponent.h"
#include "game/stations/mechanical/wheel/SubBoltDragComponent.h"
#include "game/visit/VisitStages.h"
#include "support/HeadlessEngine.h"
#include "support/StageList.h"
#include "support/WheelStationPlay.h"

using namespace engine;
using namespace game;

namespace {

// The fixed-route wheel station as a visit's first stage, before its win, played by finger through the game driver.
// The station's scene values put the car's root at the origin, where a new client's car stands. The scene replays,
// so a finished visit is followed by the next client on the same station objects; a visit left from the first
// stage ends at the main menu, and the start button brings the next.
class WheelStation : public testing_support::HeadlessEngine {
protected:
    static constexpr const char* kStation = "GameScene/ModuleSystem/Stages/RemovableModule";
    static constexpr const char* kStart = "GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton";

    void SetUp() override {
        Screen::Of(Engine()).SetSize(1920, 1080);
        RegisterGame(Engine());
        Engine().Scenes().Register(GameSceneIndex, "Game", [stages = Stages()](engine::Engine& e, Scene& s) {
            BuildGameScene(e, s);
            BuildVisitStages(e, testing_support::ModulesWithoutStages(s), stages);
        });
        Engine().Scenes().LoadScene(GameSceneIndex);
        Step();
        StepSeconds(2);
        driver = std::make_unique<GameDriver>(Engine());
        driver->Screenshot = [this](const std::string& path) { return sdl::RenderToPng(Engine(), path); };
    }

    virtual std::vector<std::string> Stages() const { return {"RemovableModule", "WinModule", "ClientDepartureModule"}; }
    ModuleSystem& Modules() const { return *driver->Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>(); }
    AbstractModuleModel* Station() const {
        GameObject* object = driver->Find(kStation);
        return object ? object->GetComponent<AbstractModuleModel>() : nullptr;
    }
    bool StationAt(int step) const {
        return Station() && Station()->IsActiveAndEnabled() && Station()->CurrentStep() == step;
    }
    testing_support::WheelStationPlay Play() const {
        return {*driver, kStation, Modules().Model->GetGameObject().Path(), 0, {}};
    }
    bool WinReached() const { return driver->Find("GameScene/ModuleSystem/Stages/WinModule") != nullptr; }
    // Every step played in turn; the station hands over to the win.
    void PlayWhole() {
        testing_support::WheelStationPlay play = Play();
        ASSERT_TRUE(play.Jack()) << play.Why;
        ASSERT_TRUE(play.Wrench()) << play.Why;
        ASSERT_TRUE(play.OldWheel()) << play.Why;
        ASSERT_TRUE(play.NewWheel()) << play.Why;
        ASSERT_TRUE(play.Bolts()) << play.Why;
        ASSERT_TRUE(driver->WaitFor([&] { return WinReached(); }, 12)) << "step " << Station()->CurrentStep();
    }
    void LeaveVisit() {
        ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/GameControls/BackButton"));
        driver->Wait(0.3);
        ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/GameControls/BackButton"));
    }
    // The start button, once the main menu takes taps.
    void StartVisit() {
        ASSERT_TRUE(driver->WaitFor([&] { return driver->Find(kStart) != nullptr; }, 10));
        driver->Wait(3);
        ASSERT_TRUE(driver->TapObject(kStart));
        ASSERT_TRUE(driver->WaitFor([&] { return StationAt(0); }, 25)) << "the visit reaches the station";
    }

    std::unique_ptr<GameDriver> driver;
};

// Played in two visits one after the other, the station starts again from its first step with a fresh step list and
// its bolts back in their row, and it forbids the parental timer to block while it runs.
TEST_F(WheelStation, TwoVisitsInARowEachPlayedToTheWin) {
    StartVisit();
    EXPECT_FALSE(TimerFacade::Instance()->TimerCanBlockGame());
    EXPECT_EQ(Station()->StepCount(), 5);
    PlayWhole();
    ASSERT_TRUE(driver->WaitFor([&] { return StationAt(0); }, 60)) << "the next client reaches the station";
    EXPECT_EQ(Station()->StepCount(), 5);
    auto* bolts = driver->Find(std::string(kStation) + "/BoltStep")->GetComponent<BoltSetupComponent>();
    for (SubBoltDragComponent* bolt : bolts->GetDrag()) {
        EXPECT_FALSE(bolt->CompleteBolt);
        EXPECT_EQ(bolt->GetTransform().Parent(), bolts->_content.Get());
    }
    PlayWhole();
    EXPECT_FALSE(log.Contains("Exception"));
}

// After the arrival the car stands where the arrival left it; the station puts it at the origin its jack and
// window are laid out around, and the steps play as they do for a first stage.
class WheelStationAfterArrival : public WheelStation {
protected:
    std::vector<std::string> Stages() const override {
        return {"ClientArrivalModule", "RemovableModule", "WinModule", "ClientDepartureModule"};
    }
};

TEST_F(WheelStationAfterArrival, TheStepsPlayOnTheCarTheArrivalBrought) {
    StartVisit();
    EXPECT_EQ(Modules().Model->GetTransform().Position(), (Vec3{0, 0, 0}));
    PlayWhole();
    EXPECT_FALSE(log.Contains("Exception"));
}

// A visit left in the middle of any step leaves nothing running: the next client's run is whole.
class WheelStationLeft : public WheelStation, public ::testing::WithParamInterface<int> {};

TEST_P(WheelStationLeft, TheNextVisitPlaysWhole) {
    int left = GetParam();
    StartVisit();
    testing_support::WheelStationPlay play = Play();
    using Gesture = bool (testing_support::WheelStationPlay::*)() const;
    const std::vector<Gesture> steps{
        &testing_support::WheelStationPlay::Jack, &testing_support::WheelStationPlay::Wrench,
        &testing_support::WheelStationPlay::OldWheel, &testing_support::WheelStationPlay::NewWheel,
        &testing_support::WheelStationPlay::Bolts};
    for (int step = 0; step < left; ++step) ASSERT_TRUE((play.*steps[static_cast<size_t>(step)])()) << step;
    ASSERT_TRUE(driver->WaitFor([&] { return StationAt(left); }, 15));
    driver->Wait(2.5);
    LeaveVisit();
    ASSERT_TRUE(driver->WaitFor([&] { return !Station() || !Station()->IsActiveAndEnabled(); }, 5));
    StartVisit();
    PlayWhole();
    EXPECT_FALSE(log.Contains("Exception"));
}

INSTANTIATE_TEST_SUITE_P(EachStep, WheelStationLeft, ::testing::Range(0, 5));

}  // namespace
