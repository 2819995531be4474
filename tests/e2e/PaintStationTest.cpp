#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Driver/GameDriver.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/bodywork/paint/PaintModuleDynamic.h"
#include "game/stations/bodywork/paint/PaintSelectColorComponent.h"
#include "game/stations/bodywork/paint/PaintVisualStateComponent.h"
#include "support/GameRun.h"
#include "support/HubVisit.h"
#include "support/StationByFinger.h"
#include "support/TempDir.h"

using namespace engine;
using namespace game;

namespace {

// The real game played by finger through the game driver: a colour tapped while the car drives in, then the spray
// can dragged to and fro over the body until it leaves.
class PaintByFinger : public testing_support::StationByFinger {
protected:
    void BuildVisit(const std::vector<std::string>& stages) {
        StationByFinger::BuildVisit(stages, "GameScene/ModuleSystem/Stages/PaintModule");
    }
    void BuildOnDemand() {
        StationByFinger::BuildOnDemand("GameScene/ModuleSystem/EntityConteiner/PaintModuleDynamic");
    }
    AbstractModuleModel* Stage(const std::string& name) const {
        GameObject* stage = driver->Find("GameScene/ModuleSystem/Stages/" + name, true);
        return stage ? stage->GetComponent<AbstractModuleModel>() : nullptr;
    }
    std::string Can() const { return station + "/SprayCan/Can"; }
    bool CanWaits() const {
        GameObject* can = driver->Find(Can());
        return can && !can->GetComponent<SubPaintToolComponent>()->IsUsed;
    }
    // Strokes along the rows of the body's points, alternately left and right, the finger 1.3 above the row (where
    // the can holds its nozzle). Rows are taken from `firstRow` on, every `step`-th, `most` of them.
    std::vector<DragStop> ZigZag(size_t firstRow, size_t step, size_t most = 1000) const {
        std::map<float, std::pair<float, float>> rows;
        for (const auto& ref :
             Station().GetGameObject().GetComponentInChildren<PaintVisualStateComponent>()->Points()) {
            Vec3 p = ref->GetTransform().Position();
            float y = std::round(p.y * 100) / 100;
            auto [it, added] = rows.emplace(y, std::make_pair(p.x, p.x));
            it->second.first = std::min(it->second.first, p.x);
            it->second.second = std::max(it->second.second, p.x);
        }
        std::vector<DragStop> stops{DragStop::On(Can())};
        size_t index = 0;
        bool right = true;
        for (const auto& [y, span] : rows) {
            if (index++ < firstRow || (index - 1 - firstRow) % step != 0 || stops.size() > 2 * most) continue;
            float from = right ? span.first : span.second, to = right ? span.second : span.first;
            stops.push_back(DragStop::At({from, y + 1.3f, 0}));
            stops.push_back(DragStop::At({to, y + 1.3f, 0}));
            right = !right;
        }
        return stops;
    }
    // A colour tapped during the drive-in (once the curtain between stages has opened); the lower body sprayed,
    // then all of it until the can leaves.
    void PaintTheCar(const std::string& shot) {
        ASSERT_TRUE(driver->WaitFor([&] { return Current() == &Station() && Station().CurrentStep() == 1; }, 40));
        StepSeconds(1.5);
        ASSERT_TRUE(driver->TapObject(station + "/Palette/Panel/Button2"));
        ASSERT_TRUE(driver->WaitFor([&] { return CanWaits(); }, 6));
        std::string why;
        ASSERT_TRUE(driver->DragPath(ZigZag(0, 2, 2), 0.35, 0, &why)) << why;
        StepSeconds(0.1);
        Shot(shot + "-mid-spray.png");
        ASSERT_TRUE(driver->WaitFor([&] { return CanWaits(); }, 3));
        for (int pass = 0; pass < 3 && Station().CurrentStep() == 2; ++pass) {
            ASSERT_TRUE(driver->DragPath(ZigZag(pass % 2, 1), 0.25, 0, &why)) << why;
            driver->WaitFor([&] { return Station().CurrentStep() != 2 || CanWaits(); }, 3);
        }
        ASSERT_GE(Station().CurrentStep(), 3);
        StepSeconds(0.6);
        Shot(shot + "-painted.png");
    }
};

// The fixed route between the arrival and the win, on two visits in a row: each time the car drives in, takes
// the tapped colour, is sprayed and drives out, and the win follows; the first-time line's flag is stored.
TEST_F(PaintByFinger, BetweenTheArrivalAndTheWinOnTwoVisits) {
    BuildVisit({"ClientArrivalModule", "PaintModule", "WinModule", "ClientDepartureModule"});
    ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        PaintTheCar("paint-visit-" + std::to_string(visit));
        EntityColorType chosen =
            (*Car().GetEntityComponent<EColorSelectorComponent>()->PaintSelectColorSettings)[2].ColorType;
        EXPECT_EQ(Car().GetEntityComponent<ESetterEntityComponent>()->ColorType, chosen);
        ASSERT_TRUE(driver->WaitFor([&] { return Current() == Stage("WinModule"); }, 8));
        EXPECT_NEAR(Car().GetTransform().Position().x, 25, 1e-3);
        EXPECT_EQ(PlayerPrefs::GetInt("PaintVoice"), 1);
        // The cat offers its paw within 3.3 s of the win; the next client then arrives.
        StepSeconds(3.5);
        ASSERT_TRUE(driver->TapObject("GameScene/ModuleSystem/Stages/WinModule/Cat/TapZone"));
    }
    EXPECT_FALSE(log.Contains("Exception in"));
}

// On demand, as the hub starts it: the station paints the car and hands back once.
TEST_F(PaintByFinger, OnDemandPlayedByFinger) {
    BuildOnDemand();
    ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    StepSeconds(0.5);
    AbstractModuleModel* added = nullptr;
    Modules().AddDynamicModule("PaintModuleDynamic", [&](AbstractModuleModel& s) { added = &s; });
    ASSERT_NE(added, nullptr);
    Modules().SetStage(*added, true);
    int handBacks = 0;
    Subscription handBack = added->OnComplete.Add([&] { ++handBacks; });
    PaintTheCar("paint-on-demand");
    ASSERT_TRUE(driver->WaitFor([&] { return handBacks > 0; }, 4));
    StepSeconds(0.5);
    EXPECT_EQ(handBacks, 1);
    EXPECT_FALSE(log.Contains("Exception in"));
}

// The committed script plays the station from the station choice: the paint icon, a colour during the drive-in,
// the can zig-zagged over the body until it leaves; the painted car comes back to the choice, whose next icon
// takes a tap.
TEST(PaintStationScript, TheStationChoiceHandsTheCarToThePaintStationAndBack) {
    std::filesystem::create_directories("build");  // where the script's screenshots go
    for (const char* shot : {"build/paint-station-mid-spray.png", "build/paint-station-painted.png"}) {
        std::filesystem::remove(shot);
    }
    testing_support::TempDir dir;
    testing_support::GameRun run =
        testing_support::RunGameScript("paint-station.script", dir / "data", {"--seed", "68"});
    ASSERT_EQ(run.status, 0) << run.errors;
    size_t paint = run.errors.find("Module select PaintModule");
    ASSERT_NE(paint, std::string::npos);
    EXPECT_NE(run.errors.find("Module select RemoveModule", paint), std::string::npos) << "handed back to the choice";
    EXPECT_EQ(run.errors.find("Exception in"), std::string::npos) << run.errors;
    nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
    EXPECT_EQ(prefs["int"]["PaintVoice"], 1);
    EXPECT_TRUE(std::filesystem::exists("build/paint-station-mid-spray.png"));
    EXPECT_TRUE(std::filesystem::exists("build/paint-station-painted.png"));
}

// The station as the station choice starts it, for a visit left in the middle of painting.
class PaintFromTheChoice : public testing_support::HubVisit {
protected:
    static constexpr const char* kStation = "GameScene/ModuleSystem/EntityConteiner/PaintModuleDynamic";
    static constexpr const char* kBack = "GameScene/Windows/Canvas/GameControls/BackButton";

    SubPaintToolComponent* Can() const {
        GameObject* can = driver.Find(std::string(kStation) + "/SprayCan/Can");
        return can ? can->GetComponent<SubPaintToolComponent>() : nullptr;
    }
    bool LoopPlaying() const {
        auto& audio = *driver.Find("GameScene/AudioSystem")->GetComponent<AudioSystemProvider>();
        for (const auto& ref : audio._componentSourceList) {
            if (ref.Get() && ref->Type() == AudioSourceType::Loop) return ref->Source()->IsPlaying();
        }
        return false;
    }
};

// The back button pressed while the can sprays: the visit ends with the station cleared and gone (no mask, no
// loop sound), and the next client arrives and is scanned.
TEST_F(PaintFromTheChoice, AVisitLeftWhileTheCanSpraysLeavesNothingRunning) {
    PlayToStation(SeedFor(ModuleType::PaintModule), ModuleType::PaintModule);
    ASSERT_TRUE(driver.WaitFor([&] { return Can() && !Can()->IsUsed; }, 8));
    Vec3 car = Car().GetTransform().Position();
    driver.PointerDownWorld(0, Can()->GetTransform().Position());
    driver.Step();
    for (float dx : {-1.0f, 1.0f, -1.0f}) {
        driver.PointerMoveWorld(0, car + Vec3{dx, 1.3f, 0});
        driver.Wait(0.3);
    }
    ASSERT_FALSE(driver.FindAll("SplashMask").empty());
    ASSERT_TRUE(LoopPlaying());
    // One finger at a time: the can's finger lets go for the back button.
    driver.PointerUpWorld(0, car + Vec3{-1, 1.3f, 0});
    driver.Step();
    // The back button asks for a second tap within 1.5 s.
    ASSERT_TRUE(driver.TapObject(kBack));
    driver.Wait(0.6);
    ASSERT_TRUE(driver.TapObject(kBack));
    ASSERT_TRUE(driver.WaitFor([&] { return !Modules().Model.Get(); }, 6));
    EXPECT_EQ(Modules().GetModule<PaintModuleDynamic>(), nullptr);
    driver.Step();
    EXPECT_TRUE(driver.FindAll("SplashMask", true).empty());
    EXPECT_FALSE(LoopPlaying());
    ASSERT_TRUE(driver.WaitFor([&] { return Modules().Model.Get() != nullptr; }, 8));
    ASSERT_TRUE(driver.WaitFor([&] { return Current() == &Scanning() && Scanning().IsInitialize; }, 30));
    EXPECT_FALSE(log.Contains("Exception"));
    for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
