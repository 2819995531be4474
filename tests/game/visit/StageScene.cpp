/*
 * Loads the real game scene and gives tests short ways to reach a visit stage and to read what the
 * game did. A test can call UseStandInThen, StartVisit and FinishStandIn, in that order, to arrive
 * at the first real stage it chose. The other methods look up scene objects, filter recorded audio
 * operations or swap the random source.
 */
#include "StageScene.h"

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Services/RandomService.h"
#include "engine/Services/SeededRandom.h"
#include "engine/Skeleton/AnimationState.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "engine/Ui/Button.h"
#include "game/GameSetup.h"
#include "game/Plugins/SpineAnimationPlugin/Scripts/Core/Provider/Data/AbstractSpineDataProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"

StageScene::StageScene() {
    // The journal and the asset roots are in place before the scene loads, and the driver comes
    // last, so the lookups that use it work only after that. The global pointer refers to this
    // fixture's own member and is valid only while the fixture lives.
    visit_test::g_journal = &journal;
    engine::Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
    engine::SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS);
    game::RegisterGame(Engine());
    Engine().Scenes().LoadScene(game::GameSceneIndex);
    Step();
    StepSeconds(2);  // the opening curtain rises off the main menu
    driver = std::make_unique<engine::GameDriver>(Engine());
}

game::ModuleSystem& StageScene::Modules() const {
    return *driver->Find("GameScene/ModuleSystem")->GetComponent<game::ModuleSystem>();
}

void StageScene::UseStandInThen(const std::vector<game::AbstractModuleModel*>& stages) {
    engine::Transform* holder = Modules().GetTransform().Find("Stages");
    engine::GameObject& go = engine->CreateGameObject("StandIn", holder);
    auto& standIn = go.AddComponent<StandIn>();
    standIn.Type = game::ModuleType::ClientArrival;
    go.SetActive(false);
    _standIn = &standIn;
    // The scene's list is replaced, not extended: a real stage that is not passed in is left out
    // of the visit.
    Modules()._allModulesList = {&standIn};
    for (game::AbstractModuleModel* stage : stages) Modules()._allModulesList.emplace_back(stage);
}

void StageScene::StartVisit() {
    ASSERT_TRUE(driver->TapObject("GameScene/Windows/Canvas/MainWindow/HorizontalScroll/StartButton"))
        << driver->DumpHierarchy();
}

void StageScene::FinishStandIn() {
    int next = Modules().GetCurrentModuleIndex() + 1;
    TheStandIn().CompleteComponents();
    StepUntil([&] { return Modules().GetListModule()[next]->IsInitialize; }, 2);
}

game::EntityBaseModel& StageScene::Car() const {
    return *dynamic_cast<game::EntityBaseModel*>(Modules().Model.Get());
}

game::AudioSystemProvider& StageScene::Audio() const {
    return *driver->Find("GameScene/AudioSystem")->GetComponent<game::AudioSystemProvider>();
}

const std::vector<engine::AudioOperation>& StageScene::Ops(game::AudioSourceType type) const {
    for (const auto& ref : Audio()._componentSourceList) {
        // Takes the first live source of the type. A type without a source throws, so it cannot
        // pass for silence.
        if (ref.Get() && ref->Type() == type) return engine::Audio::Of(*engine).Headless()->Operations(*ref->Source());
    }
    throw std::logic_error("no audio source of type " + engine::EnumName(type));
}

std::vector<std::string> StageScene::Started(game::AudioSourceType type, int64_t frame) const {
    std::vector<std::string> clips;
    for (const engine::AudioOperation& op : Ops(type)) {
        // Both ways of starting a clip count, and a clip started in `frame` itself is listed.
        bool starts = op.kind == engine::AudioOperationKind::Play || op.kind == engine::AudioOperationKind::PlayOneShot;
        if (starts && op.frame >= frame) clips.push_back(op.clip);
    }
    return clips;
}

std::vector<engine::AudioOperation> StageScene::OpsOf(game::AudioSourceType type, engine::AudioOperationKind kind,
                                                      int64_t frame) const {
    std::vector<engine::AudioOperation> ops;
    for (const engine::AudioOperation& op : Ops(type)) {
        if (op.kind == kind && op.frame >= frame) ops.push_back(op);
    }
    return ops;
}

bool StageScene::BackButtonShown() const {
    return driver->Find("GameScene/Windows/Canvas/GameControls/BackButton") != nullptr;
}

std::string StageScene::Playing(game::LauncherSkeletonAnimation& launcher) {
    engine::TrackEntry entry = launcher.Provider->ReferenseState().GetCurrent(0);
    return entry ? entry.Animation().Name() : std::string();
}

engine::ScriptedRandom& StageScene::ScriptDraws() {
    auto scripted = std::make_shared<engine::ScriptedRandom>();
    Engine().Get<engine::RandomService>().SetSource(scripted);
    // The reference lasts only as long as the random service keeps this source, so do not use it
    // after another ScriptDraws or SeedDraws.
    return *scripted;
}

void StageScene::SeedDraws() {
    // A new generator is made on each call, so the draws begin again from the start of the seed's
    // sequence.
    Engine().Get<engine::RandomService>().SetSource(
        std::make_shared<engine::SeededRandom>(testing_support::TestServices::kSeed));
}
