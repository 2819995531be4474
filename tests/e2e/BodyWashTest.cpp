#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "engine/Sdl/Screenshot.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/EModelChangeComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/stations/cleaning/ECreatStagePointComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/cleaning/wash/WashModule.h"
#include "game/stations/tools/ToolHandle.h"
#include "game/visit/VisitStages.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "support/StationByFinger.h"
#include "support/TempDir.h"

using namespace engine;
using namespace game;

namespace {

// The real game played by finger through the game driver: the foam pistol and the brush dragged across the car's
// body, then the water jet held on every microbe.
class BodyWash : public testing_support::StationByFinger {
protected:
    void BuildVisit(const std::vector<std::string>& stages) {
        StationByFinger::BuildVisit(stages, "GameScene/ModuleSystem/Stages/WashModule");
    }
    void BuildOnDemand() { StationByFinger::BuildOnDemand("GameScene/ModuleSystem/EntityConteiner/WashModuleDynamic"); }

    // The car's body points in their order, row by row from the bottom: one sweep of a tool covers them all.
    std::vector<DragStop> BodySweep(DragStop from) const {
        std::vector<Vec3> points;
        for (const auto& ref : Car().GetEntityComponent<ECreatStagePointComponent>()->FoamPoints) {
            points.push_back(ref->GetTransform().Position());
        }
        std::vector<DragStop> stops{std::move(from)};
        for (size_t i = 0; i < points.size(); ++i) stops.push_back(DragStop::At(points[i]));
        return stops;
    }
    // The live wash microbes, by path.
    std::vector<DragStop> LiveMicrobes() const {
        std::vector<DragStop> stops;
        for (const auto& ref :
             Car().GetEntityComponent<EMicrobeCreatePointComponent>()->Info(MicrobeType::Wash)->MicrobePoint) {
            if (ref->GetGameObject().ActiveSelf() && !ref->IsDeath())
                stops.push_back(DragStop::On(ref->GetGameObject().Path()));
        }
        return stops;
    }
    // The pictures the car's default view shows.
    std::vector<const Sprite*> BodyLooks() const {
        std::vector<const Sprite*> looks;
        for (const EChangeDefaultItem& item :
             Car().GetEntityComponent<EModelChangeComponent>()->DefaultElement.DefaultItems) {
            looks.push_back(item.ItemSprite ? item.ItemSprite->Sprite() : nullptr);
        }
        return looks;
    }
    bool Draggable(const char* tool) const {
        GameObject* object = driver->Find(station + "/" + tool);
        auto* handle = object ? dynamic_cast<ToolHandle*>(object->GetComponent<AbstractSubModuleComponent>()) : nullptr;
        return handle && handle->IsDraggable;
    }
    // The three stages played through, with a screenshot at the wash finish.
    void PlayTheStages(const std::string& shot) {
        ASSERT_TRUE(driver->WaitFor([&] { return Draggable("Foam/FoamPistol"); }, 5));
        std::string why;
        ASSERT_TRUE(driver->DragPath(BodySweep(DragStop::On(station + "/Foam/FoamPistol")), 0.15, 0.02, &why)) << why;
        ASSERT_TRUE(driver->WaitFor([&] { return Station().CurrentStep() == 2; }, 3));

        ASSERT_TRUE(driver->WaitFor([&] { return Draggable("Brush/Brush"); }, 3));
        std::vector<DragStop> scrub{DragStop::On(station + "/Brush/Brush")};
        Vec3 car = Car().GetTransform().Position();
        for (float dx : {-2.0f, 2.0f, -2.0f, 2.0f}) scrub.push_back(DragStop::At(car + Vec3{dx, 0, 0}));
        ASSERT_TRUE(driver->DragPath(scrub, 0.5, 0, &why)) << why;
        ASSERT_TRUE(driver->WaitFor([&] { return Station().CurrentStep() == 3; }, 4));

        ASSERT_TRUE(driver->WaitFor([&] { return Draggable("Water/WaterAim"); }, 3));
        std::string aim = station + "/Water/WaterAim";
        ASSERT_TRUE(driver->DragPath(BodySweep(DragStop::On(aim)), 0.1, 0, &why)) << why;
        ASSERT_FALSE(LiveMicrobes().empty());
        // One microbe at a time: the jet on its way may kill another one, whose stop would then find nothing.
        for (int held = 0; held < 20 && !LiveMicrobes().empty(); ++held) {
            ASSERT_TRUE(driver->DragPath({DragStop::On(aim), LiveMicrobes().front()}, 0.2, 1.2, &why)) << why;
            StepSeconds(0.4);
        }
        EXPECT_TRUE(LiveMicrobes().empty());
        StepSeconds(0.4);
        Shot(shot);
        ASSERT_TRUE(driver->WaitFor([&] { return Station().CurrentStep() == 4; }, 4));
    }
};

// The fixed route between the visit's arrival and its win: the car comes in from the arrival to x 2.2, is washed
// and drives out to x 25, and the win follows; the body keeps the look it came with, and the three first-time
// flags are stored.
TEST_F(BodyWash, BetweenTheArrivalAndTheWin) {
    BuildVisit({"ClientArrivalModule", "WashModule", "WinModule", "ClientDepartureModule"});
    ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Find(station) != nullptr; }, 30)) << "the arrival hands over";
    std::vector<const Sprite*> looks = BodyLooks();
    ASSERT_TRUE(driver->WaitFor([&] { return Station().CurrentStep() == 1; }, 5));
    EXPECT_LT(Vec3::Distance(Car().GetTransform().Position(), WashModule::WashPosition), 1e-4f);
    PlayTheStages("body-wash-visit-finish.png");
    ASSERT_TRUE(driver->WaitFor([&] { return driver->Find("GameScene/ModuleSystem/Stages/WinModule"); }, 8));
    EXPECT_LT(Vec3::Distance(Car().GetTransform().Position(), WashModule::ExitPosition), 1e-4f);
    EXPECT_EQ(BodyLooks(), looks);
    EXPECT_EQ(PlayerPrefs::GetInt("BubbleWash"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("BrushWash"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("WaterWash"), 1);
    EXPECT_FALSE(log.Contains("Exception in"));
}

// On demand, as the hub starts it: the tools reach the car down in the bay, and the station hands back.
TEST_F(BodyWash, OnDemandPlayedByFinger) {
    BuildOnDemand();
    ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    StepSeconds(0.5);
    AbstractModuleModel* added = nullptr;
    Modules().AddDynamicModule("WashModuleDynamic", [&](AbstractModuleModel& s) { added = &s; });
    ASSERT_NE(added, nullptr);
    Modules().SetStage(*added, true);
    int handBacks = 0;
    Subscription handBack = added->OnComplete.Add([&] { ++handBacks; });
    PlayTheStages("body-wash-on-demand-finish.png");
    ASSERT_TRUE(driver->WaitFor([&] { return handBacks > 0; }, 4));
    StepSeconds(0.5);
    EXPECT_EQ(handBacks, 1);
    EXPECT_FALSE(log.Contains("Exception in"));
}

// The committed scripts play the body wash by finger in the real game: from the station choice to the hand-back,
// and as a stage of a `--stages` list from the arrival to the win (its event sent). Both store the three
// first-time flags.
TEST(BodyWashScripts, PlayTheWashFromTheHubAndInAStageList) {
    struct Run {
        const char* script;
        std::vector<std::string> extra;
        const char* shows;
        std::vector<const char*> screenshots;
        const char* event;
    };
    const Run runs[] = {
        {"body-wash.script",
         {"--seed", "7"},
         "Module select WashModule",
         {"build/body-wash-finish.png", "build/body-wash-back-at-the-hub.png"},
         "KlientPriehal_Global"},
        {"body-wash-stages.script",
         {"--seed", "7", "--stages", "ClientArrivalModule,WashModule,WinModule,ClientDepartureModule"},
         "",
         {"build/body-wash-stages-finish.png", "build/body-wash-stages-win.png"},
         "EkranPobedi_Global"},
    };
    ::setenv("GARAGE_ANALYTICS_KEY", "e2e", 1);
    std::filesystem::create_directories("build");
    for (const Run& run : runs) {
        SCOPED_TRACE(run.script);
        for (const char* shot : run.screenshots) std::filesystem::remove(shot);
        testing_support::TempDir dir;
        testing_support::GameRun game = testing_support::RunGameScript(run.script, dir / "data", run.extra);
        ASSERT_EQ(game.status, 0) << game.errors;
        EXPECT_NE(game.errors.find(run.shows), std::string::npos);
        nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
        for (const char* flag : {"BubbleWash", "BrushWash", "WaterWash"}) EXPECT_EQ(prefs["int"][flag], 1) << flag;
        for (const char* shot : run.screenshots) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
        EXPECT_NE(dir.Read("data/analytics.jsonl").find(run.event), std::string::npos) << run.event;
    }
}

}  // namespace
