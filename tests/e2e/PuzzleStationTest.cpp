#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio/Audio.h"
#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Render/Screen.h"
#include "engine/Services/RandomService.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "engine/Tween/TweenManager.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/stations/bodywork/puzzle/EBrokenItemListComponent.h"
#include "game/stations/bodywork/puzzle/EItemDragComponent.h"
#include "game/stations/bodywork/puzzle/ERemovableDragComponent.h"
#include "game/stations/bodywork/puzzle/PuzzleModule.h"
#include "game/stations/bodywork/puzzle/PuzzleShelfLayout.h"
#include "game/stations/bodywork/puzzle/PuzzleStation.h"
#include "game/stations/bodywork/puzzle/SubPuzzleDragableComponent.h"
#include "support/GameRun.h"
#include "support/HubVisit.h"
#include "support/TempDir.h"

using namespace engine;
using namespace game;

namespace {

constexpr const char* kStation = "GameScene/ModuleSystem/EntityConteiner/PuzzleModuleDynamic";

// The committed script plays the on-demand puzzle from the station choice to the hand-back: each broken part
// pulled off, one slot dropped wrongly, every slot fitted.
TEST(PuzzleStationScript, ThePuzzleIsPlayedFromTheStationChoiceToTheHandBack) {
    std::filesystem::create_directories("build");
    for (const char* shot : {"build/puzzle-station-pull.png", "build/puzzle-station-shelf.png"})
        std::filesystem::remove(shot);
    testing_support::TempDir dir;
    testing_support::GameRun run =
        testing_support::RunGameScript("puzzle-station.script", dir / "data", {"--seed", "18"});
    ASSERT_EQ(run.status, 0) << run.errors;
    size_t chosen = run.errors.find("Module select PuzzleModule");
    size_t pull = run.errors.find("==============================</color>\n<color=lime>ComponentRemovableItem ready");
    size_t fit = run.errors.find("ComponentSettingItemPoint ready");
    ASSERT_NE(chosen, std::string::npos);
    EXPECT_LT(chosen, pull);
    EXPECT_LT(pull, fit);
    EXPECT_NE(fit, std::string::npos);
    EXPECT_TRUE(std::filesystem::exists("build/puzzle-station-pull.png"));
    EXPECT_TRUE(std::filesystem::exists("build/puzzle-station-shelf.png"));
}

// The on-demand puzzle played by finger in a real visit, from the part positions the scene gives.
class PuzzleVisit : public testing_support::HubVisit {
protected:
    // The on-demand form leaves IsInitialize alone, so the station is found by its first step's state.
    PuzzleStation& Start() {
        PlayToIcons(SeedFor(ModuleType::PuzzleModule));
        EXPECT_TRUE(driver.TapObject(IconPath(ModuleType::PuzzleModule)));
        PuzzleStation* station = nullptr;
        EXPECT_TRUE(StepUntil(
            [&] {
                station = dynamic_cast<PuzzleStation*>(Current());
                return station && station->StepCount() == 2;
            },
            4));
        WaitForCurtain();
        return *station;
    }
    std::vector<int> Broken() const { return *Car().GetEntityComponent<EBrokenItemListComponent>()->BrokenId; }
    ESubDragComponent& Part(int id) const {
        return *Car().GetEntityComponent<ERemovableDragComponent>()->ItemSettings.at(id).Get();
    }
    void Pull(int id, float distance) {
        Vec3 from = Part(id).GetTransform().Position();
        driver.Drag(from, from + Vec3{0, distance, 0}, 0.3);
    }
    SubPuzzleDragableComponent& Slot(int id) const {
        auto* task =
            driver.Find(std::string(kStation) + "/SettingItemPoint")->GetComponent<SettingItemPointComponent>();
        return dynamic_cast<SubPuzzleDragableComponent&>(*task->_subComponent.at(id).Get());
    }
    Vec3 Spot(int id) const {
        return Car()
            .GetEntityComponent<EItemDragComponent>()
            ->ItemSettings.at(id)
            .TagetObject->GetTransform()
            .Position();
    }
    // The slot of part `id` dropped at `to`; its animation (1.0 s, or 1.2 s when refused) played out, and the
    // glide of a next slot to the centre (0.5 s) that a fit from the centre starts.
    void Drop(int id, Vec3 to) {
        driver.Drag(Slot(id).GetTransform().Position(), to, 0.3);
        StepSeconds(1.6);
    }
    void PullEveryBrokenPart() {
        for (int id : Broken()) Pull(id, 3);
        StepSeconds(1);  // the shelf slides in
    }
};

// The seeded client's puzzle: the right light and both wheels, shown broken and pullable only they; a short pull
// snaps back, a long one comes off; a slot dropped far away comes back; the last fit gives the car its repaired
// lights, removes the station and hands the car back to the hub.
TEST_F(PuzzleVisit, BrokenPartsComeOffAndNewOnesGoOnThenTheCarIsHandedBack) {
    PuzzleStation& station = Start();
    std::vector<int> ids = Broken();
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{1, 3, 4}));
    EXPECT_EQ(Car().GetEntityComponent<EBrokenItemListComponent>()->BrokenId,
              station.ComponentProvider->GetModuleComponent<RemovableItemComponent>()->RemovableIndex());
    for (int id = 0; id < 5; ++id) {
        bool chosen = std::count(ids.begin(), ids.end(), id) == 1;
        const ERemovableDragItemModel& part = Part(id).ItemModels;
        EXPECT_EQ(part.ThisSprite->Sprite() == part.RemoveSprite, chosen) << id;
        EXPECT_EQ(part.Collider->Enabled(), chosen) << id;
    }
    Vec3 home = Part(1).GetTransform().Position();
    Pull(1, 1.9f);
    StepSeconds(0.3);
    EXPECT_EQ(Part(1).GetTransform().Position(), home);
    EXPECT_TRUE(Part(1).ItemModels.Collider->Enabled());
    PullEveryBrokenPart();
    ASSERT_EQ(station.CurrentStep(), 1);
    EXPECT_EQ(Broken().size(), 3u);

    Drop(3, Spot(3));
    ids = Broken();
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), (std::set<int>{1, 4}));
    Drop(1, Spot(1) + Vec3{15, 0, 0});  // refused: too far
    EXPECT_EQ(Broken().size(), 2u);
    Drop(1, Spot(1));
    ids = Broken();
    EXPECT_EQ(ids, (std::vector<int>{4}));
    auto& looks = *Car().GetEntityComponent<EModelChangeComponent>();
    Drop(4, Spot(4));
    EXPECT_EQ(driver.Find(kStation), nullptr);
    for (const EChangeDefaultItem& item : looks.DefaultElement.DefaultItems) {
        if (item.ItemType != EntityItemType::Right_light) continue;
        EXPECT_EQ(item.ItemSprite->Sprite(), item.DefaultSprite);
    }
    WaitForIcons();
    EXPECT_FALSE(log.Contains("Initialize error"));
}

// Leaving the visit during the fit clears the station (the shelf and slots stop, the car's lists are emptied) and
// the next client, who comes at once, is served from the start as the first was.
TEST_F(PuzzleVisit, LeavingDuringTheFitLeavesNothingRunningAndTheNextVisitWhole) {
    Start();
    PullEveryBrokenPart();
    int id = Broken().front();
    driver.Drag(Slot(id).GetTransform().Position(), Spot(id), 0.3);  // its fit is under way
    auto* broken = Car().GetEntityComponent<EBrokenItemListComponent>();
    std::shared_ptr<std::vector<int>> list = broken->BrokenId;
    const char* back = "GameScene/Windows/Canvas/GameControls/BackButton";
    ASSERT_TRUE(driver.TapObject(back));
    ASSERT_TRUE(driver.TapObject(back));
    ASSERT_TRUE(StepUntil([&] { return driver.Find(kStation, true) == nullptr; }, 5));
    EXPECT_TRUE(list->empty());
    ASSERT_TRUE(StepUntil([&] { return Modules().IsStartGame(); }, 5));
    ASSERT_TRUE(StepUntil([&] { return Current() == &Scanning() && Scanning().CurrentStep() == 2; }, 25));
    EXPECT_FALSE(log.Contains("Initialize error"));
    EXPECT_FALSE(log.Contains("Exception"));
}

// The fixed-route form in a stage list, over two visits: it forbids the parental timer to block as it starts, the
// car drives in wearing its removable look, the pull and the fit run on it, it drives out to x 25 with spinning wheels
// and the win follows; the next client's visit runs the puzzle again from a cleared station.
class PuzzleStages : public testing_support::HeadlessEngine {
protected:
    PuzzleStages() {
        Screen::Of(Engine()).SetSize(1920, 1080);
        Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
        SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS);
        RegisterGame(Engine(), {"ClientArrivalModule", "PuzzleModule", "WinModule", "ClientDepartureModule"});
        Engine().Scenes().LoadScene(GameSceneIndex);
        Step();
        StepSeconds(2);
    }
    ModuleSystem& Modules() const { return *driver.Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>(); }
    PuzzleModule& Station() const {
        return *driver.Find("GameScene/ModuleSystem/Stages/PuzzleModule", true)->GetComponent<PuzzleModule>();
    }
    EntityBaseModel& Car() const { return *dynamic_cast<EntityBaseModel*>(Modules().Model.Get()); }
    AbstractModuleModel* Current() const {
        const auto& list = Modules().GetListModule();
        int at = Modules().GetCurrentModuleIndex();
        return at >= 0 && at < static_cast<int>(list.size()) ? list[at].Get() : nullptr;
    }
    bool At(const AbstractModuleModel& stage, int step) const {
        return Current() == &stage && stage.CurrentStep() == step;
    }
    // Every chosen part pulled off, then every slot onto its spot, each slot taken where it stands then.
    void PlayTheTasks() {
        std::vector<int> ids = *Car().GetEntityComponent<EBrokenItemListComponent>()->BrokenId;
        auto& parts = *Car().GetEntityComponent<ERemovableDragComponent>();
        for (int id : ids) {
            Vec3 from = parts.ItemSettings.at(id)->GetTransform().Position();
            driver.Drag(from, from + Vec3{0, 3, 0}, 0.3);
        }
        StepSeconds(1);
        auto& items = *Car().GetEntityComponent<EItemDragComponent>();
        auto& task = *Station().ComponentProvider->GetModuleComponent<SettingItemPointComponent>();
        for (int id : ids) {
            Transform& slot = task._subComponent.at(id)->GetTransform();
            driver.Drag(slot.Position(), items.ItemSettings.at(id).TagetObject->GetTransform().Position(), 0.3);
            StepSeconds(1.6);
        }
    }
    GameDriver driver{Engine()};
};

TEST_F(PuzzleStages, TheCarDrivesInForThePuzzleAndOutAfterItOverTwoVisits) {
    Engine().Get<RandomService>().Seed(2);
    ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        ASSERT_TRUE(StepUntil([&] { return At(Station(), 0) && Station().IsInitialize; }, 40));
        auto& groups = *Car().GetEntityComponent<ESelectParentElementComponent>();
        auto& move = *Station().ComponentProvider->GetModuleComponent<MoveAnimationComponent>();
        Step();
        EXPECT_TRUE(groups.RemovebleDragModelElement.ParentObject->ActiveSelf());
        EXPECT_FALSE(groups.DefaultElement.ParentObject->ActiveSelf());
        EXPECT_TRUE(move.RotationObjectsAnimation.empty());
        EXPECT_FALSE(TimerFacade::Instance()->TimerCanBlockGame());
        ASSERT_TRUE(StepUntil([&] { return At(Station(), 1); }, 3));
        EXPECT_EQ(Car().GetTransform().Position(), PuzzleShelfLayout::kCarStop);
        PlayTheTasks();
        ASSERT_TRUE(At(Station(), 3));
        EXPECT_TRUE(groups.DefaultElement.ParentObject->ActiveSelf());
        Step();
        EXPECT_EQ(move.RotationObjectsAnimation.size(), 2u);
        ASSERT_TRUE(StepUntil([&] { return Current() != &Station(); }, 3));
        EXPECT_EQ(Car().GetTransform().Position(), PuzzleModule::ExitPosition);
        EXPECT_TRUE(Car().GetEntityComponent<EBrokenItemListComponent>()->BrokenId->empty());
    }
    EXPECT_FALSE(log.Contains("Initialize error"));
}

// A client whose car has no parts to replace (the monster truck) passes the stage: the win follows at once.
TEST_F(PuzzleStages, ACarWithoutPuzzlePartsIsHandedOnToTheWin) {
    Engine().Get<RandomService>().Seed(3);
    ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    ASSERT_TRUE(
        StepUntil([&] { return Current() == &Station() && Car().EntityType == EntitySelectType::MonsterTruck; }, 80));
    ASSERT_TRUE(StepUntil([&] { return Current() != &Station(); }, 3));
    EXPECT_EQ(Current()->Type, ModuleType::GarageModule);
    EXPECT_TRUE(log.Contains("The client car has no parts to replace: PuzzleModule is passed"));
    EXPECT_FALSE(Station().GetGameObject().ActiveSelf());
    EXPECT_FALSE(log.Contains("Initialize error"));
}

}  // namespace
