#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "engine/Core/SceneManager.h"
#include "engine/Driver/GameDriver.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/bodywork/derust/DerustMicrobeComponent.h"
#include "game/stations/bodywork/derust/DerustToolComponent.h"
#include "game/stations/bodywork/derust/DerustVisualStateComponent.h"
#include "game/stations/bodywork/derust/ERustPointCalculatorComponent.h"
#include "game/stations/bodywork/paint/PaintToolComponent.h"
#include "game/stations/bodywork/paint/PaintVisualStateComponent.h"
#include "support/GameRun.h"
#include "support/HeadlessEngine.h"
#include "support/HubVisit.h"
#include "support/TempDir.h"

namespace {

using namespace engine;
using namespace game;
using testing_support::GameRun;
using testing_support::TempDir;

// What a finger does on the grinder's stations, for a station found by its path: the grinder led over each rusty
// stain, the spray can (held 1.3 above its nozzle) over each progress point.
struct GrinderFinger {
    GameDriver& driver;
    std::string station;

    GameObject* Find(const std::string& below) const { return driver.Find(station + below); }
    template <class T>
    T* Part() const {
        GameObject* root = driver.Find(station);
        return root ? root->GetComponentInChildren<T>(true) : nullptr;
    }
    bool Waits(const std::string& tool) const {
        GameObject* found = Find(tool);
        auto* part = found ? found->GetComponent<RevealToolPart>() : nullptr;
        return part && !part->IsUsed;
    }
    bool Grind(const std::string& tool, std::string* why) {
        std::vector<DragStop> stops{DragStop::On(station + tool)};
        for (const auto& ref : *Part<DerustVisualStateComponent>()->RustPoints) {
            if (ref.Get() && !ref->IsUsed) stops.push_back(DragStop::At(ref->GetTransform().Position()));
        }
        return driver.DragPath(stops, 0.1, 0.04, why);
    }
    bool Spray(const std::string& can, std::string* why) {
        std::vector<DragStop> stops{DragStop::On(station + can)};
        for (const auto& ref : Part<PaintVisualStateComponent>()->Points()) {
            if (ref.Get()) stops.push_back(DragStop::At(ref->GetTransform().Position() + Vec3{0, 1.3f, 0}));
        }
        return driver.DragPath(stops, 0.04, 0, why);
    }
    bool LoopPlaying() const {
        auto& audio = *driver.Find("GameScene/AudioSystem")->GetComponent<AudioSystemProvider>();
        for (const auto& ref : audio._componentSourceList) {
            if (ref.Get() && ref->Type() == AudioSourceType::Loop) return ref->Source()->IsPlaying();
        }
        return false;
    }
};

// The fixed-route forms between the visit's own stages, played by finger on two visits in a row.
class GrinderStages : public testing_support::HeadlessEngine {
protected:
    void BuildVisit(const std::vector<std::string>& stages) {
        RegisterGame(Engine(), stages);
        Engine().Scenes().LoadScene(GameSceneIndex);
        Step();
        StepSeconds(2);
        driver = std::make_unique<GameDriver>(Engine());
    }
    ModuleSystem& Modules() const { return *driver->Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>(); }
    AbstractModuleModel* Current() const {
        const auto& list = Modules().GetListModule();
        int at = Modules().GetCurrentModuleIndex();
        return at >= 0 && at < static_cast<int>(list.size()) ? list[at].Get() : nullptr;
    }
    AbstractModuleModel* Stage(const std::string& name) const {
        GameObject* found = driver->Find("GameScene/ModuleSystem/Stages/" + name, true);
        return found ? found->GetComponent<AbstractModuleModel>() : nullptr;
    }
    bool AtStep(const std::string& name, int step) const {
        AbstractModuleModel* stage = Stage(name);
        return stage && Current() == stage && stage->CurrentStep() == step;
    }

    std::unique_ptr<GameDriver> driver;
};

struct StationScript {
    const char* script;
    const char* seed;
    const char* station;
    const char* voices[2];
    const char* shots[2];
};

// Each committed script chooses its station at the station choice, plays it by finger and is back at the choice
// for the next station; the first-time lines of the tools it used are stored as heard, and its pictures are taken.
TEST(GrinderStationScripts, EachStationIsPlayedFromTheChoiceToItsHandBack) {
    std::filesystem::create_directories("build");  // where the scripts' screenshots go
    const StationScript rows[] = {
        {"derust-station.script",
         "6",
         "DerustModule",
         {"DerustVoice", nullptr},
         {"build/derust-station-mid-grind.png", "build/derust-station-finish.png"}},
        {"corrosion-station.script",
         "53",
         "EliminationCorrosionModule",
         {"DerustVoice", "PaintVoice"},
         {"build/corrosion-station-microbes.png", "build/corrosion-station-finish.png"}},
    };
    for (const StationScript& row : rows) {
        SCOPED_TRACE(row.script);
        for (const char* shot : row.shots) std::filesystem::remove(shot);
        TempDir dir;
        GameRun run = testing_support::RunGameScript(row.script, dir / "data", {"--seed", row.seed});
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_NE(run.errors.find(std::string("Module select ") + row.station), std::string::npos);
        EXPECT_EQ(run.errors.find("Exception"), std::string::npos) << run.errors;
        nlohmann::json prefs = nlohmann::json::parse(dir.Read("data/prefs.json"));
        for (const char* voice : row.voices) {
            if (!voice) continue;
            EXPECT_EQ(prefs["int"][voice], 1) << voice;
        }
        for (const char* shot : row.shots) EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    }
}

// Each visit runs its five stages once in order: the derust station (with its microbes) and the corrosion station
// start at their first step with fresh stains and microbes, each ends with one stage change, and the second visit
// plays them again.
TEST_F(GrinderStages, BothStationsOnTwoVisitsEachEndWithOneStageChange) {
    const std::vector<std::string> stages = {"ClientArrivalModule", "DerustModule", "EliminationCorrosionModule",
                                             "WinModule", "ClientDepartureModule"};
    BuildVisit(stages);
    std::vector<std::string> seen;
    driver->BeforeFrame = [&] {
        AbstractModuleModel* current = Current();
        std::string name = current ? current->GetGameObject().Name() : "";
        if (!name.empty() && (seen.empty() || seen.back() != name)) seen.push_back(name);
    };
    ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"));
    std::string why;
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit));
        GrinderFinger derust{*driver, "GameScene/ModuleSystem/Stages/DerustModule"};
        ASSERT_TRUE(driver->WaitFor([&] { return AtStep("DerustModule", 4) && derust.Waits("/Grinder/Tool"); }, 40));
        auto* car = dynamic_cast<EntityBaseModel*>(Modules().Model.Get());
        ASSERT_NE(car, nullptr);
        size_t positions = car->GetEntityComponent<ERustPointCalculatorComponent>()->RustPoints.size();
        EXPECT_EQ(derust.Part<DerustVisualStateComponent>()->RustPoints->size(), positions);
        EXPECT_EQ(derust.Part<DerustMicrobeComponent>()->Microbes().size(), 2u);
        ASSERT_TRUE(derust.Grind("/Grinder/Tool", &why)) << why;
        GrinderFinger corrosion{*driver, "GameScene/ModuleSystem/Stages/EliminationCorrosionModule"};
        ASSERT_TRUE(driver->WaitFor(
            [&] { return AtStep("EliminationCorrosionModule", 4) && corrosion.Waits("/Derust/Grinder/Tool"); }, 12));
        EXPECT_EQ(corrosion.Part<DerustVisualStateComponent>()->RustPoints->size(), positions);
        ASSERT_TRUE(corrosion.Grind("/Derust/Grinder/Tool", &why)) << why;
        ASSERT_TRUE(driver->WaitFor([&] { return corrosion.Waits("/Paint/SprayCan/Can"); }, 6));
        ASSERT_TRUE(corrosion.Spray("/Paint/SprayCan/Can", &why)) << why;
        ASSERT_TRUE(driver->WaitFor([&] { return Current() == Stage("WinModule"); }, 10));
        // The cat offers its paw within 3.3 s of the win; the next client then arrives.
        StepSeconds(3.5);
        ASSERT_TRUE(driver->TapObject("GameScene/ModuleSystem/Stages/WinModule/Cat/TapZone"));
    }
    StepSeconds(1);
    std::vector<std::string> twice = stages;
    twice.insert(twice.end(), stages.begin(), stages.end());
    twice.resize(twice.size() - 1);  // the second departure has not begun
    ASSERT_GE(seen.size(), twice.size());
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + static_cast<long>(twice.size())), twice);
    EXPECT_FALSE(log.Contains("Exception in"));
}

// The station as the station choice starts it, for a visit left in the middle of grinding: the back button pressed
// after the grinder has been used (and, at the corrosion station, while its microbes crawl). The visit ends with
// the station gone and nothing of it running (no mask, no microbe, no loop sound), and the next client arrives and
// is scanned.
class GrinderFromTheChoice : public testing_support::HubVisit {
protected:
    void LeaveWhileGrinding(ModuleType station, const char* made, const char* grinder) {
        PlayToStation(SeedFor(station), station);
        GrinderFinger finger{driver, std::string("GameScene/ModuleSystem/EntityConteiner/") + made};
        ASSERT_TRUE(driver.WaitFor([&] { return finger.Waits(grinder); }, 8));
        Vec3 body = finger.Part<DerustVisualStateComponent>()->RustPoints->front()->GetTransform().Position();
        driver.PointerDownWorld(0, finger.Find(grinder)->GetTransform().Position());
        driver.Step();
        driver.PointerMoveWorld(0, body);
        driver.Wait(0.5);
        ASSERT_FALSE(driver.FindAll("GrindMask").empty());
        ASSERT_TRUE(finger.LoopPlaying());
        // One finger at a time: the grinder's finger lets go for the back button, which asks for a second tap.
        driver.PointerUpWorld(0, body);
        driver.Step();
        ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/GameControls/BackButton"));
        driver.Wait(0.6);
        ASSERT_TRUE(driver.TapObject("GameScene/Windows/Canvas/GameControls/BackButton"));
        ASSERT_TRUE(driver.WaitFor([&] { return !Modules().Model.Get(); }, 6));
        driver.Step();
        EXPECT_EQ(driver.Find(finger.station, true), nullptr);
        EXPECT_TRUE(driver.FindAll("GrindMask", true).empty());
        EXPECT_TRUE(driver.FindAll("RustMicrobe", true).empty());
        EXPECT_FALSE(finger.LoopPlaying());
        ASSERT_TRUE(driver.WaitFor([&] { return Modules().Model.Get() != nullptr; }, 8));
        ASSERT_TRUE(driver.WaitFor([&] { return Current() == &Scanning() && Scanning().IsInitialize; }, 30));
        EXPECT_FALSE(log.Contains("Exception"));
        for (const engine::LogLine& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
};

TEST_F(GrinderFromTheChoice, AVisitLeftWhileDerustingLeavesNothingRunning) {
    LeaveWhileGrinding(ModuleType::DerustModule, "DerustModuleDynamic", "/Grinder/Tool");
}

TEST_F(GrinderFromTheChoice, AVisitLeftWhileTheMicrobesCrawlLeavesNothingRunning) {
    LeaveWhileGrinding(ModuleType::EliminationCorrosionModule, "EliminationCorrosionModuleDynamic",
                       "/Derust/Grinder/Tool");
}

}  // namespace
