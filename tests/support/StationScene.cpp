/*
 * Loads the real game scene around a test's own stage, then lets the test start a visit, step
 * frames and read back the sounds played. BuildScene has to come first: the scene builder it
 * registers fills the stage and audio references, and StartVisit goes through the driver it
 * creates. Car reads the stage's model, so it also needs a started visit. The audio queries rely
 * on the operations the headless backend records for each source.
 */
#include "support/StationScene.h"

#include <filesystem>

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Core/SceneManager.h"
#include "engine/Services/PlayerPrefs.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

namespace testing_support {

using namespace game;

void StationScene::BuildScene(const StageBuilder& stage) {
    // Set before the scene loads, so clips asked for during the load are already looked up in the
    // source assets.
    engine::Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
    RegisterGame(Engine());
    // The stage builder is captured by copy, as the caller's may be a temporary. Registering after
    // RegisterGame puts this builder in place of the game's own.
    Engine().Scenes().Register(GameSceneIndex, "Game", [this, stage](engine::Engine& e, engine::Scene& scene) {
        BuildGameScene(e, scene);
        engine::GameObject* root = nullptr;
        for (engine::GameObject* r : scene.Roots()) {
            if (r->Name() == "GameScene") root = r;
        }
        auto* modules = root->GetTransform().Find("ModuleSystem")->GetGameObject().GetComponent<ModuleSystem>();
        AbstractModuleModel& module = stage(e, modules->GetTransform());
        module.GetGameObject().SetActive(false);
        // The test stage stands in for the visit's stages: the visit starts on it.
        modules->_allModulesList.clear();
        modules->_allModulesList.emplace_back(&module);
        _stage = &module;
        // The audio system has to be first in the provider's list; for a system of another type
        // the cast gives null, and Audio() would have nothing to return.
        _audio = dynamic_cast<AudioSystemProvider*>(
            root->GetComponent<GamePlaySystemProvider>()->_systemsList.front().Get());
    });
    Engine().Scenes().LoadScene(GameSceneIndex);
    Step();
    StepSeconds(2);  // the opening curtain rises off the main menu
    driver = std::make_unique<engine::GameDriver>(Engine());
}

std::string StationScene::ScreenshotPath(const std::string& name) {
    std::filesystem::path folder = std::filesystem::path(GARAGE_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return (folder / name).string();
}

void StationScene::StartVisit(EntitySelectType type) {
    driver->Find("GameScene/ModuleSystem")->GetComponent<ModuleSystem>()->StartGame(static_cast<int>(type));
}

EntityBaseModel& StationScene::Car() const {
    return *dynamic_cast<EntityBaseModel*>(Stage().Model.Get());
}

AudioSystemProvider& StationScene::Audio() const {
    return *_audio.Get();
}

int StationScene::FramesUntil(const std::function<bool()>& done, double maxSeconds) {
    double limit = Now() + maxSeconds;
    int frames = 0;
    while (!done()) {
        // The condition is tested before the time, so one met by the very last frame still counts,
        // and one that holds from the start gives 0. With frames of 0.02 s and a limit of 0.1 s,
        // about five frames pass before -1.
        if (Now() >= limit) return -1;
        Step();
        ++frames;
    }
    return frames;
}

void StationScene::Heard(const char* flag) {
    engine::PlayerPrefs::SetInt(flag, 1);
}

// Joins the records source by source, not by time: if the first source has A1 and A2 and the
// second B1, the result is A1, A2, B1 even when B1 came before A2.
std::vector<engine::AudioOperation> StationScene::OperationsOn(AudioSourceType type) const {
    std::vector<engine::AudioOperation> out;
    for (const auto& ref : Audio()._componentSourceList) {
        if (!ref.Get() || ref->Type() != type) continue;
        const auto& ops = engine::Audio::Of(*engine).Headless()->Operations(*ref->Source());
        out.insert(out.end(), ops.begin(), ops.end());
    }
    return out;
}

std::vector<std::string> StationScene::ClipsOn(AudioSourceType type) const {
    std::vector<std::string> clips;
    for (const engine::AudioOperation& op : OperationsOn(type)) {
        // Other kinds of operation are left out, and a clip started twice is listed twice.
        if (op.kind == engine::AudioOperationKind::Play || op.kind == engine::AudioOperationKind::PlayOneShot) {
            clips.push_back(op.clip);
        }
    }
    return clips;
}

}  // namespace testing_support
