/*
 * Builds the real game scene without a display and plays a paint visit in it for the tests. Build
 * comes first, because it makes the driver that scene lookups and gestures go through; StartVisit
 * then brings the car, and StartOnDemand records the station that Station() resolves to, and with
 * it the can, layer and palette accessors. Gestures share _finger, the last world position sent:
 * GrabCan sets it, MoveFinger advances it and ReleaseFinger lifts from it.
 */
#include "PaintScene.h"

#include <stdexcept>

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Services/PlayerPrefs.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/bodywork/paint/EPaintProgressPointCalculatorComponent.h"
#include "support/StageList.h"

namespace paint_test {

using namespace game;

// The can holds its nozzle this far below the finger once it has slid onto it.
constexpr engine::Vec3 kLift{0, 1.3f, 0};

// Does its setup without calling the base class: System has to be stored because NextModule goes
// through it, and Starts grows by one per entry, so a test can tell the second visit's arrival
// from the first.
void WaitingStage::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    GetGameObject().SetActive(true);
    IsInitialize = true;
    ++Starts;
}

void PaintScene::Build(const std::vector<std::string>& stages) {
    engine::Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
    engine::SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS);
    RegisterGame(Engine());
    // The stage list is captured by copy because the registered builder outlives this call, while
    // the argument may be a temporary.
    Engine().Scenes().Register(GameSceneIndex, "Game", [stages](engine::Engine& e, engine::Scene& scene) {
        BuildGameScene(e, scene);
        ModuleSystem& modules = testing_support::ModulesWithoutStages(scene);
        for (const std::string& name : stages) {
            if (name == "Waiting") {
                // The type differs from PaintModule, so the search in Station() passes this stage
                // over.
                testing_support::AppendStage<WaitingStage>(e, modules, "Waiting", ModuleType::ScanningModule);
            } else {
                testing_support::AppendStage(e, modules, name);
            }
        }
    });
    Engine().Scenes().LoadScene(GameSceneIndex);
    Step();
    StepSeconds(2);  // the opening curtain rises off the main menu
    driver = std::make_unique<engine::GameDriver>(Engine());
}

void PaintScene::StartVisit(EntitySelectType type) {
    Modules().StartGame(static_cast<int>(type));
}

PaintModuleDynamic& PaintScene::StartOnDemand() {
    PaintModuleDynamic* made = nullptr;
    // The callback writes to a local through a reference, so it has to run before AddDynamicModule
    // returns; if it did not, the check below throws.
    Modules().AddDynamicModule<PaintModuleDynamic>("PaintModuleDynamic", [&made](PaintModuleDynamic& m) { made = &m; });
    if (!made) throw std::logic_error("the on-demand paint station was not added");
    _station = made;
    Modules().SetStage(*made, true);
    made->OnComplete.Add([this] { ++completions; }).Release();
    return *made;
}

ModuleSystem& PaintScene::Modules() const {
    return *driver->Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>();
}

EntityBaseModel& PaintScene::Car() const {
    return *dynamic_cast<EntityBaseModel*>(Modules().Model.Get());
}

AbstractModuleModel& PaintScene::Station() const {
    // The weak reference empties once the on-demand station is destroyed, and the search then
    // falls to the stage list.
    if (AbstractModuleModel* made = _station.Get()) return *made;
    for (const auto& ref : Modules().GetListModule()) {
        if (ref.Get() && ref->Type == ModuleType::PaintModule) return *ref.Get();
    }
    throw std::logic_error("no paint station runs");
}

void PaintScene::WaitForCan() {
    // Running out of time is not reported: after 10 seconds the call returns with the can still in
    // use.
    StepUntil([this] { return !Can().IsUsed; }, 10);
}

void PaintScene::GrabCan() {
    _finger = Can().GetTransform().Position();
    driver->PointerDownWorld(0, _finger);
    Step();
    MoveFinger(_finger + engine::Vec3{0.01f, 0, 0}, 25);
}

void PaintScene::MoveFinger(engine::Vec3 to, int frames) {
    engine::Vec3 from = _finger;
    for (int i = 1; i <= frames; ++i) {
        // Each position is computed from the fixed start, so steps do not accumulate error: from 0
        // to 10 in 4 frames gives 2.5, 5, 7.5 and 10. With zero frames the finger stays put.
        _finger = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        driver->PointerMoveWorld(0, _finger);
        Step();
    }
}

void PaintScene::ReleaseFinger() {
    driver->PointerUpWorld(0, _finger);
    Step();
}

int PaintScene::SprayPoints(int most) {
    int visited = 0;
    // A copy, since the steps below run the game, which may change the layer's own list; points
    // destroyed meanwhile read as null and are skipped.
    std::vector<engine::WeakRef<SubPaintProgressPointComponent>> points = Layer().Points();
    for (const auto& ref : points) {
        if (visited >= most || Can().IsUsed) break;
        SubPaintProgressPointComponent* point = ref.Get();
        // Points already counted have their collider off and do not use up the limit.
        if (!point || !point->_collider->Enabled()) continue;
        MoveFinger(FingerFor(point->GetTransform().Position()), 2);
        Step();
        ++visited;
    }
    return visited;
}

void PaintScene::SpreadPoints(int count) {
    auto& calculator = *Car().GetEntityComponent<EPaintProgressPointCalculatorComponent>();
    calculator.ProgressPoints.clear();
    for (int i = 0; i < count; ++i) {
        // Ten positions to a row: index 12 is column 2 of row 1, at x -2.2 and y -0.1.
        calculator.ProgressPoints.push_back(
            {-4.0f + 0.9f * static_cast<float>(i % 10), -1.0f + 0.9f * static_cast<float>(i / 10), 0});
    }
}

int PaintScene::PointsCounted() const {
    int counted = 0;
    for (const auto& ref : Layer().Points()) {
        if (ref.Get() && !ref->_collider->Enabled()) ++counted;
    }
    return counted;
}

int PaintScene::MasksAlive() const {
    return static_cast<int>(driver->FindAll("SplashMask", true).size());
}

engine::Vec3 PaintScene::FingerFor(engine::Vec3 nozzle) {
    return nozzle + kLift;
}

void PaintScene::Heard(const char* flag) {
    engine::PlayerPrefs::SetInt(flag, 1);
}

engine::AudioSource& PaintScene::Source(AudioSourceType type) const {
    auto& audio = *driver->Find("GameScene/AudioSystem")->GetComponent<AudioSystemProvider>();
    for (const auto& ref : audio._componentSourceList) {
        if (ref.Get() && ref->Type() == type) return *ref->Source();
    }
    throw std::logic_error("no audio source of type " + engine::EnumName(type));
}

const std::vector<engine::AudioOperation>& PaintScene::Ops(AudioSourceType type) const {
    return engine::Audio::Of(*engine).Headless()->Operations(Source(type));
}

bool PaintScene::SourcePlaying(AudioSourceType type) const {
    return Source(type).IsPlaying();
}

std::vector<std::string> PaintScene::Started(AudioSourceType type, int64_t frame) const {
    std::vector<std::string> clips;
    for (const engine::AudioOperation& op : Ops(type)) {
        bool starts = op.kind == engine::AudioOperationKind::Play || op.kind == engine::AudioOperationKind::PlayOneShot;
        // The given frame itself is included, so a clip started in that very frame is listed.
        if (starts && op.frame >= frame) clips.push_back(op.clip);
    }
    return clips;
}

}  // namespace paint_test
