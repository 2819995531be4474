/*
 * Loads the game scene with either a given stage list or a lone idle hub, steps past its opening
 * and creates the driver the test plays through. The accessors look up the module system, station
 * and car afresh at each call, so they need one of the two builds to have run, and Car also needs
 * the module system to have a model.
 */
#include "support/StationByFinger.h"

#include <filesystem>
#include <utility>

#include "engine/Core/SceneManager.h"
#include "engine/Sdl/Screenshot.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "support/StageList.h"

using namespace engine;
using namespace game;

namespace testing_support {

namespace {

// Stands for the scanning stage, whose hub starts the on-demand stations.
class HubStandIn : public AbstractModuleModel {
public:
    // Keeps the system and starts nothing; as NextModule and Complete are empty too, the hub never
    // moves the visit on by itself.
    void Initialized(AbstractEntityModel*, AbstarctSystemProvider* system) override { System = system; }
    void NextModule() override {}
    void Complete() override {}
    void ClearModule() override {}
};

}  // namespace

void StationByFinger::BuildVisit(const std::vector<std::string>& stages, std::string stationPath) {
    RegisterGame(Engine(), stages);
    Start(std::move(stationPath));
}

void StationByFinger::BuildOnDemand(std::string stationPath) {
    RegisterGame(Engine());
    // Comes after RegisterGame, which registers this scene index as well, so that the builder with
    // the hub is the one loaded.
    Engine().Scenes().Register(GameSceneIndex, "Game", [](engine::Engine& e, Scene& s) {
        BuildGameScene(e, s);
        AppendStage<HubStandIn>(e, ModulesWithoutStages(s), "Hub", ModuleType::ScanningModule);
    });
    Start(std::move(stationPath));
}

void StationByFinger::Start(std::string stationPath) {
    Engine().Scenes().LoadScene(GameSceneIndex);
    Step();
    StepSeconds(2);
    driver = std::make_unique<GameDriver>(Engine());
    driver->Screenshot = [this](const std::string& path) { return sdl::RenderToPng(Engine(), path); };
    station = std::move(stationPath);
}

ModuleSystem& StationByFinger::Modules() const {
    return *driver->Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>();
}

AbstractModuleModel* StationByFinger::Current() const {
    const auto& list = Modules().GetListModule();
    // The cast turns a negative index into a huge one, so the single bounds check covers both
    // ends: with three stages, -1 and 3 both give null.
    size_t at = static_cast<size_t>(Modules().GetCurrentModuleIndex());
    return at < list.size() ? list[at].Get() : nullptr;
}

AbstractModuleModel& StationByFinger::Station() const {
    return *driver->Find(station, true)->GetComponent<AbstractModuleModel>();
}

EntityBaseModel& StationByFinger::Car() const {
    return *dynamic_cast<EntityBaseModel*>(Modules().Model.Get());
}

void StationByFinger::Shot(const std::string& name) {
    std::string path = std::string(GARAGE_BINARY_DIR) + "/" + name;
    // Removed first, so a picture from an earlier run cannot pass for this one.
    std::filesystem::remove(path);
    ASSERT_TRUE(driver->Screenshot(path));
}

}  // namespace testing_support
