/*
 * Builds the scene the tool tests run in and answers their questions about sound and time. Build
 * registers a scene function, loads it, initialises the module and only then makes the driver, so
 * the other helpers need a Build first. The scene function stores the module and audio system in
 * the references that Module() and Audio() read.
 */
#include "ToolScene.h"

#include "engine/Audio/Audio.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/Camera.h"
#include "game/SystemCore/Scripts/Core/StartUp/GameResolutionScaler.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemTemplate.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/UiParts.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerAudioTemplate.h"

using namespace engine;
using namespace game;

namespace stations_test {

ToolScene::ToolScene() = default;

void ToolScene::Build(const Stations& stations) {
    Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
    // The lambda holds its own copy of `stations`, because the registered function must not depend
    // on the caller's argument, which may be a temporary.
    Engine().Scenes().Register(1, "GameScene", [this, stations](engine::Engine& e, Scene&) {
        GameObject& camera = e.CreateGameObject("Main Camera");
        camera.GetTransform().SetPosition({0, 0, -10});
        camera.AddComponent<Camera>().SetOrthographicSize(GameResolutionScaler::MinCamSize);
        GameObject& root = e.CreateGameObject("GameScene");
        auto& provider = root.AddComponent<GamePlaySystemProvider>();
        auto* audio = BuildAudioSystem(e, &root.GetTransform()).GetComponent<AudioSystemProvider>();
        GameObject& timer = Tolmar::Timer::BuildTimerAudio(e, &root.GetTransform());
        audio->_tmerAudio = timer.GetComponent<Tolmar::Timer::TimerAudio>();
        provider._systemsList.emplace_back(audio);
        _audio = audio;
        GameObject& ui = e.CreateGameObject("Ui");
        AddUiButton(e, "Button", AddScreenCanvas(e, ui), UiRect::Anchored({0, 1}, {150, -150}, {200, 200}), "");
        auto& module = e.CreateGameObject("Tools").AddComponent<testing_support::ToolModule>();
        _module = &module;
        // A custom set of stations returns early, so this build does not fill `foam`, `air`,
        // `water` and `brush`, and such a test must not dereference them.
        if (stations) {
            stations(e, module);
            return;
        }
        auto& f = module.AddStage(e, "Foam");
        // emplace replaces the tools of an earlier Build, so a test can restart and build again.
        foam.emplace(BuildFoamPistolTools(e, f.GetTransform(), f.Provider()));
        auto& a = module.AddStage(e, "AirGun");
        air.emplace(BuildAirGunTools(e, a.GetTransform(), a.Provider()));
        auto& w = module.AddStage(e, "Water");
        water.emplace(BuildWaterPistolTools(e, w.GetTransform(), w.Provider()));
        auto& b = module.AddStage(e, "Brush");
        brush.emplace(BuildBrushTools(e, b.GetTransform(), b.Provider()));
    });
    Engine().Scenes().LoadScene(1);
    Step();
    // Both references are set by the scene function, so this has to come after the load.
    Module().Initialized(nullptr, &Audio());
    driver = std::make_unique<GameDriver>(Engine());
}

const engine::AudioSource& ToolScene::LoopSource() const {
    // Takes the first live source of type Loop; having none throws, which fails the test instead
    // of returning a dangling reference.
    for (const auto& ref : Audio()._componentSourceList) {
        if (ref.Get() && ref->Type() == AudioSourceType::Loop) return *ref->Source();
    }
    throw std::logic_error("no loop source");
}

std::string ToolScene::LoopClip() const {
    const AudioClipPtr& clip = LoopSource().Clip();
    return clip ? clip->Name() : "-";
}

int ToolScene::FramesUntil(const std::function<bool()>& done, double maxSeconds) {
    int frames = 0;
    double limit = Now() + maxSeconds;
    // `done` is tested before the time limit, so a condition met by the very last step still
    // counts, and one that already holds gives 0 without stepping.
    while (!done()) {
        if (Now() >= limit) return -1;
        Step();
        ++frames;
    }
    return frames;
}

}  // namespace stations_test
