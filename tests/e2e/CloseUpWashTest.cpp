#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/stations/cleaning/ECreatAirGunItemComponent.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/cleaning/ERadiatorAnimationComponent.h"
#include "game/stations/cleaning/RadiatorType.h"
#include "game/stations/cleaning/radiator/WashRadiatorModuleDynamic.h"
#include "game/stations/cleaning/windshield/WindShieldWashModuleDynamic.h"
#include "game/stations/cleaning/windshield/WindTutorComponent.h"
#include "game/stations/tools/SubTutorMoveComponent.h"
#include "game/stations/tools/ToolHandle.h"
#include "game/visit/Arrival/ClientArrivalModule.h"
#include "game/visit/VisitStages.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "support/HubVisit.h"
#include "support/StationByFinger.h"
#include "support/TempDir.h"

using namespace engine;
using namespace game;

namespace {

// The pictures the car's default view shows.
std::vector<const Sprite*> Looks(EntityBaseModel& car) {
    std::vector<const Sprite*> looks;
    for (const EChangeDefaultItem& item : car.GetEntityComponent<EModelChangeComponent>()->DefaultElement.DefaultItems)
        looks.push_back(item.ItemSprite ? item.ItemSprite->Sprite() : nullptr);
    return looks;
}

struct WashScript {
    const char* script;
    const char* seed;
    const char* station;
    std::vector<const char*> flags;
    std::vector<const char*> screenshots;
};

// Each committed script plays its wash from the station choice to the hand-back; the tools' first-time flags are
// stored, and the finale's screenshot is taken.
TEST(CloseUpWashScripts, PlayTheWashFromTheHubToItsEnd) {
    const WashScript scripts[] = {
        {"radiator-wash.script",
         "68",
         "WashRadiatorModule",
         {"CompressRadiator", "BubbleRadiator", "WaterRadiator"},
         {"build/radiator-wash-light-sweep.png", "build/radiator-wash-back-at-the-hub.png"}},
        {"windshield-wash.script",
         "7",
         "WindShieldModule",
         {"BubbleWind", "WaterWind"},
         {"build/windshield-wash-wipers.png", "build/windshield-wash-back-at-the-hub.png"}},
    };
    std::filesystem::create_directories("build");
    for (const WashScript& wash : scripts) {
        SCOPED_TRACE(wash.script);
        for (const char* shot : wash.screenshots) std::filesystem::remove(shot);
        testing_support::TempDir dir;
        testing_support::GameRun run = testing_support::RunGameScript(wash.script, dir / "data", {"--seed", wash.seed});
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.errors.find(std::string("Module select ") + wash.station), std::string::npos);
        EXPECT_EQ(run.errors.find("Exception in"), std::string::npos);
        nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
        for (const char* flag : wash.flags) EXPECT_EQ(prefs["int"][flag], 1) << flag;
        for (const char* shot : wash.screenshots) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    }
}

// Plays a close-up wash's tools by finger on `car`, the station's stage objects under `station` ("…/<station>/").
struct CloseUpFinger {
    GameDriver& driver;
    EntityBaseModel& car;
    std::string station;

    // The tool has arrived and takes the finger.
    bool Ready(const std::string& tool) const {
        GameObject* object = driver.Find(tool);
        auto* handle = object ? dynamic_cast<ToolHandle*>(object->GetComponent<AbstractSubModuleComponent>()) : nullptr;
        return handle && handle->IsDraggable;
    }
    template <class List>
    std::vector<DragStop> Sweep(const std::string& tool, const List& points) const {
        std::vector<DragStop> stops{DragStop::On(tool)};
        for (const auto& ref : points) stops.push_back(DragStop::At(ref->GetTransform().Position()));
        return stops;
    }
    std::vector<DragStop> LiveWindShieldMicrobes() const {
        std::vector<DragStop> stops;
        for (const auto& ref :
             car.GetEntityComponent<EMicrobeCreatePointComponent>()->Info(MicrobeType::WindShield)->MicrobePoint) {
            if (ref->GetGameObject().ActiveSelf() && !ref->IsDeath())
                stops.push_back(DragStop::On(ref->GetGameObject().Path()));
        }
        return stops;
    }
    void Drag(std::vector<DragStop> stops, double move, double hold = 0) {
        std::string why;
        ASSERT_TRUE(driver.DragPath(stops, move, hold, &why)) << why;
    }

    // The air gun over every target, the foam pistol and the water jet over every radiator point.
    void PlayRadiator() {
        const std::string& at = station;
        auto& points = *car.GetEntityComponent<ECreatStagePointComponent>();
        ASSERT_TRUE(driver.WaitFor([&] { return Ready(at + "AirGun/AirGun"); }, 3));
        Drag(Sweep(at + "AirGun/AirGun", car.GetEntityComponent<ECreatAirGunItemComponent>()->ItemPoints), 0.3);
        ASSERT_TRUE(driver.WaitFor([&] { return Ready(at + "Foam/FoamPistol"); }, 4));
        Drag(Sweep(at + "Foam/FoamPistol", points.RadiatorFoamPoints), 0.2);
        ASSERT_TRUE(driver.WaitFor([&] { return Ready(at + "Water/WaterAim"); }, 4));
        Drag(Sweep(at + "Water/WaterAim", points.RadiatorFoamPoints), 0.2);
    }
    // The foam pistol and the jet over every windshield point, then the jet held on each live microbe.
    void PlayWindShield() {
        PlayWindShieldFoam();
        PlayWindShieldWater();
    }
    void PlayWindShieldFoam() {
        auto& points = *car.GetEntityComponent<ECreatStagePointComponent>();
        ASSERT_TRUE(driver.WaitFor([&] { return Ready(station + "Foam/FoamPistol"); }, 4));
        Drag(Sweep(station + "Foam/FoamPistol", points.WindShieldPoints), 0.2);
    }
    void PlayWindShieldWater() {
        const std::string aim = station + "Water/WaterAim";
        auto& points = *car.GetEntityComponent<ECreatStagePointComponent>();
        ASSERT_TRUE(driver.WaitFor([&] { return Ready(aim); }, 4));
        Drag(Sweep(aim, points.WindShieldPoints), 0.2);
        for (int held = 0; held < 10 && !LiveWindShieldMicrobes().empty(); ++held) {
            Drag({DragStop::On(aim), LiveWindShieldMicrobes().front()}, 0.2, 1.2);
            driver.Wait(0.4);
        }
        EXPECT_TRUE(LiveWindShieldMicrobes().empty());
    }
};

// The two close-up washes between the visit's arrival and its win, as `--stages` lists them, played by finger: each
// hands over to the next stage, the car stays where the arrival stopped it and keeps the looks it came with.
class CloseUpWashStages : public testing_support::StationByFinger {
protected:
    CloseUpWashStages() {
        BuildVisit(
            {"ClientArrivalModule", "WashRadiatorModule", "WindShieldWashModule", "WinModule", "ClientDepartureModule"},
            "GameScene/ModuleSystem/Stages/WashRadiatorModule");
    }

    // The module system's cursor is on `stage`, which has shown itself.
    bool At(const std::string& stage) const {
        AbstractModuleModel* current = Current();
        return current && current->GetGameObject().Name() == stage && current->GetGameObject().ActiveSelf();
    }
};

TEST_F(CloseUpWashStages, EachHandsOverAndTheCarKeepsItsPlaceAndLooks) {
    ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    ASSERT_TRUE(driver->WaitFor([&] { return At("WashRadiatorModule"); }, 30)) << "the arrival hands over";
    std::vector<const Sprite*> looks = Looks(Car());
    EXPECT_FALSE(TimerFacade::Instance()->TimerCanBlockGame()) << "a fixed-route station forbids the timer's block";
    CloseUpFinger{*driver, Car(), "GameScene/ModuleSystem/Stages/WashRadiatorModule/"}.PlayRadiator();
    ASSERT_TRUE(driver->WaitFor([&] { return At("WindShieldWashModule"); }, 6)) << "the radiator wash hands over";
    auto& radiator = *Car().GetEntityComponent<ERadiatorAnimationComponent>();
    EXPECT_EQ(radiator._radiator->Sprite(), radiator._radiatorSprite[static_cast<int>(RadiatorType::Clear)]);
    EXPECT_FALSE(TimerFacade::Instance()->TimerCanBlockGame());
    CloseUpFinger{*driver, Car(), "GameScene/ModuleSystem/Stages/WindShieldWashModule/"}.PlayWindShield();
    ASSERT_TRUE(driver->WaitFor([&] { return At("WinModule"); }, 8)) << "the windshield wash hands over";
    EXPECT_LT(Vec3::Distance(Car().GetTransform().Position(), ClientArrivalModule::StopPosition), 1e-4f);
    // Neither wash switched the car's view group: the default view is still the one shown.
    auto& groups = *Car().GetEntityComponent<ESelectParentElementComponent>();
    EXPECT_TRUE(groups.DefaultElement.ParentObject->ActiveSelf());
    EXPECT_EQ(Looks(Car()), looks);
    for (const char* flag : {"CompressRadiator", "BubbleRadiator", "WaterRadiator", "BubbleWind", "WaterWind"})
        EXPECT_EQ(PlayerPrefs::GetInt(flag), 1) << flag;
    EXPECT_FALSE(log.Contains("Exception in"));
}

}  // namespace

namespace {

struct LeftStation {
    ModuleType type;
    const char* path;
    const char* tool;
};

// A visit left by the back button once the child has used a close-up wash's tool: the station goes with the car, its
// tool and loop sound stop, and the next client arrives into a whole visit.
class CloseUpWashLeft : public testing_support::HubVisit, public testing::WithParamInterface<LeftStation> {};

TEST_P(CloseUpWashLeft, LeavingMidStationLeavesNothingRunning) {
    const LeftStation& left = GetParam();
    PlayToStation(SeedFor(left.type), left.type);
    WaitForCurtain();
    const std::string station = std::string("GameScene/ModuleSystem/EntityConteiner/") + left.path;
    const std::string tool = station + "/" + left.tool;
    ASSERT_TRUE(StepUntil(
        [&] {
            GameObject* object = driver.Find(tool);
            auto* handle =
                object ? dynamic_cast<ToolHandle*>(object->GetComponent<AbstractSubModuleComponent>()) : nullptr;
            return handle && handle->IsDraggable;
        },
        3));
    // The tool is taken and let go (the stations take one finger at a time), then the visit is left.
    const Vec2 held = driver.ScreenPointOf(*driver.Find(tool));
    driver.PointerDown(0, held);
    StepSeconds(0.3);
    driver.PointerUp(0, held);
    const std::string back = "GameScene/Windows/Canvas/GameControls/BackButton";
    ASSERT_TRUE(driver.TapObject(back));
    driver.Wait(0.6);
    ASSERT_TRUE(driver.TapObject(back));
    ASSERT_TRUE(StepUntil([&] { return !Modules().IsStartGame(); }, 3));
    Step();
    EXPECT_EQ(driver.Find(station, true), nullptr);
    EXPECT_EQ(Modules().GetListModule().size(), 4u);
    int64_t from = Frame();
    ASSERT_TRUE(StepUntil([&] { return Modules().GetModule<ClientArrivalModule>()->IsInitialize; }, 3));
    EXPECT_TRUE(PlayedSince(AudioSourceType::Loop, from).empty());
    StepSeconds(2);
    EXPECT_FALSE(log.Contains("Exception"));
}

INSTANTIATE_TEST_SUITE_P(
    Washes, CloseUpWashLeft,
    testing::Values(LeftStation{ModuleType::WashRadiatorModule, "WashRadiatorModuleDynamic", "AirGun/AirGun"},
                    LeftStation{ModuleType::WindShieldModule, "WindShieldWashModuleDynamic", "Foam/FoamPistol"}),
    [](const auto& info) { return std::string(info.param.path); });

}  // namespace

namespace {

// On demand, the radiator wash ends behind the loading screen of its own lift: the radiator takes its repaired
// look, the station removes itself, and only then does the hub hear that it is done.
class CloseUpWashOnDemand : public testing_support::HubVisit {};

TEST_F(CloseUpWashOnDemand, TheRadiatorIsRepairedAndTheStationGoneBeforeTheHandBack) {
    PlayToStation(SeedFor(ModuleType::WashRadiatorModule), ModuleType::WashRadiatorModule);
    auto& station = *Modules().GetModule<WashRadiatorModuleDynamic>();
    std::vector<const Sprite*> broken = Looks(Car());
    int handBacks = 0;
    bool goneAtHandBack = false;
    std::vector<const Sprite*> looksAtHandBack;
    Subscription watch = station.OnComplete.Add([&] {
        ++handBacks;
        goneAtHandBack = Modules().GetModule<WashRadiatorModuleDynamic>() == nullptr;
        looksAtHandBack = Looks(Car());
    });
    WaitForCurtain();
    CloseUpFinger{driver, Car(), "GameScene/ModuleSystem/EntityConteiner/WashRadiatorModuleDynamic/"}.PlayRadiator();
    EXPECT_EQ(Looks(Car()), broken) << "the repaired look waits for the station's end";
    ASSERT_TRUE(StepUntil([&] { return handBacks > 0; }, 8));
    StepSeconds(0.5);
    EXPECT_EQ(handBacks, 1);
    EXPECT_TRUE(goneAtHandBack);
    EXPECT_NE(looksAtHandBack, broken);
    EXPECT_FALSE(log.Contains("Exception in"));
}

}  // namespace

namespace {

// The windshield water hint: its hand starts on a live windshield microbe, picked again at every showing; the
// stage's goal stops the tutor for good.
TEST_F(CloseUpWashOnDemand, TheWindShieldWaterHintStartsOnALiveMicrobe) {
    PlayToStation(SeedFor(ModuleType::WindShieldModule), ModuleType::WindShieldModule);
    auto& station = *Modules().GetModule<WindShieldWashModuleDynamic>();
    auto& tutor = *station.ComponentProvider->GetModuleComponent<WindTutorComponent>();
    auto& mover = *tutor._subProvider->GetSubModuleComponent<SubTutorMoveComponent>();
    WaitForCurtain();
    CloseUpFinger finger{driver, Car(), "GameScene/ModuleSystem/EntityConteiner/WindShieldWashModuleDynamic/"};
    finger.PlayWindShieldFoam();
    ASSERT_TRUE(
        StepUntil([&] { return tutor.Play && tutor.StageType() == static_cast<int>(WindModuleType::Water); }, 6));
    for (int showing = 0; showing < 3; ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing + 1));
        ASSERT_TRUE(StepUntil([&] { return tutor.ShowTutor(); }, tutor._timeBeforeShowing + 0.1));
        Vec3 start = mover._animation[1].StartTransform->Position();
        bool onAMicrobe = false;
        for (const DragStop& microbe : finger.LiveWindShieldMicrobes()) {
            Vec3 at = driver.Find(microbe.path)->GetTransform().Position();
            onAMicrobe = onAMicrobe || Vec3::Distance(Vec3{at.x, at.y, 0}, Vec3{start.x, start.y, 0}) < 1e-3f;
        }
        EXPECT_TRUE(onAMicrobe);
        driver.Tap(Vec3{6, 4, 0});
        Step();
    }
    finger.PlayWindShieldWater();
    EXPECT_FALSE(tutor.Play) << "the goal disarmed the tutor";
    EXPECT_FALSE(tutor.ShowTutor());
}

}  // namespace
