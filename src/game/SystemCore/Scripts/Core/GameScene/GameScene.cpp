/*
 * Builds the whole game scene in code and wires its parts together. The camera and the timer come
 * first as objects of their own; then the root object receives the data, the audio and generation
 * systems, the module system with its visit stages, and the windows. The provider on the root
 * holds the data and the list of the four systems. The cross-links are made last, because each of
 * them joins two parts that must both exist: timer sound to audio, and the window controls to the
 * modules, the audio, the timer facade and the provider.
 */
#include "game/SystemCore/Scripts/Core/GameScene/GameScene.h"

#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Render/SpriteCatalog.h"
#include "engine/Render/SpriteRenderer.h"
#include "engine/Ui/Button.h"
#include "game/SystemCore/Scripts/Core/Generation/GameConfiguration.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystem.h"
#include "game/SystemCore/Scripts/Core/Generation/GenerationSystemTemplate.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/Module/SelectEntity.h"
#include "game/SystemCore/Scripts/Core/StartUp/AdminSystem.h"
#include "game/SystemCore/Scripts/Core/StartUp/GameResolutionScaler.h"
#include "game/SystemCore/Scripts/Core/StartUp/MoveBGCamera.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemTemplate.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowsTemplate.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/TimerAudio.h"
#include "game/timer/TimerButtonAndIndicator.h"
#include "game/timer/TimerTemplate.h"
#include "game/visit/VisitStages.h"

namespace game {

namespace {

// Makes three separate root objects: the camera with its resolution scaler, the admin object and
// the background. The orthographic size starts at the scaler's minimum.
void BuildCamera(engine::Engine& engine) {
    engine::GameObject& camera = engine.CreateGameObject("Main Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    auto& cam = camera.AddComponent<engine::Camera>();
    cam.SetOrthographicSize(GameResolutionScaler::MinCamSize);
    cam.SetBackgroundColor(engine::Color{0.16f, 0.18f, 0.22f, 1});
    camera.AddComponent<GameResolutionScaler>();
    // One finger at a time: the station-choice hub relies on a single choice per tap.
    engine.CreateGameObject("Admin").AddComponent<AdminSystem>().UseMultitouch = false;

    engine::GameObject& background = engine.CreateGameObject("Background");
    auto& sprite = background.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(engine::SpriteCatalog::Of(engine).Get("garage_background"));
    // The very low order draws the background behind sprites with a higher one, so scene content
    // needs no special order to stay in front.
    sprite.SetSortingOrder(-1000);
    background.AddComponent<MoveBGCamera>();
}

// Carries the two timer parts the scene links later: the facade goes to the windows and the audio
// to the audio system. Both are references to objects the engine scene holds, so this struct owns
// nothing.
struct TimerObjects {
    TimerFacade& facade;
    Tolmar::Timer::TimerAudio& audio;
};

// The facade and the parental timer it talks to: its engine, sound player, block layer, window and button, on a
// canvas above the windows'.
TimerObjects BuildTimer(engine::Engine& engine) {
    engine::GameObject& go = engine.CreateGameObject("TimerFacade");
    auto& facade = go.AddComponent<TimerFacade>();
    Tolmar::Timer::ParentalTimer timer = Tolmar::Timer::BuildParentalTimer(engine);
    facade.ActionsAfterTimer = &timer.actions;
    facade.BlockTimer = &timer.blockTimer;
    facade._buttonAndIndicator = &timer.buttonAndIndicator;
    return {facade, timer.audio};
}

// Puts the module system and its swap animation on one object and points each at the other, so
// both components are added before either link is set. The stages are built last, when the system
// handed to BuildVisitStages already has its animation, replay flag and entity container.
ModuleSystem& BuildModuleSystem(engine::Engine& engine, engine::Transform& parent,
                                const std::vector<std::string>& stages) {
    engine::GameObject& go = engine.CreateGameObject("ModuleSystem", &parent);
    auto& system = go.AddComponent<ModuleSystem>();
    auto& animation = go.AddComponent<ModuleAnimation>();
    animation._system = &system;
    animation.SettingsAnimation.TypeAnimation = TypeModuleSwapAnimation::LoadingScreen;
    system._moduleAnimation = &animation;
    system._isUsedReplay = true;
    // The container is a child of the module system's object, so it shares that object's place in
    // the scene tree.
    system._entityConteiner = &engine.CreateGameObject("EntityConteiner", &go.GetTransform());
    BuildVisitStages(engine, system, stages);
    return system;
}

// Puts the data model and its two parts on one object and links them before loading, so the
// returned model has both parts whether or not a configuration was read.
DataModel& BuildData(engine::Engine& engine, engine::Transform& parent) {
    engine::GameObject& go = engine.CreateGameObject("Data", &parent);
    auto& data = go.AddComponent<DataModel>();
    auto& mdata = go.AddComponent<MData>();
    auto& mconfig = go.AddComponent<MConfig>();
    data.Mdata = &mdata;
    data.Mconfig = &mconfig;
    // A configuration that breaks a rule is reported line by line and leaves the game at its main menu.
    if (std::optional<GameConfiguration> config = LoadGameConfiguration()) {
        mconfig.EntityConfig = config->EntityConfig;
        mconfig.ModuleConfig = config->ModuleConfig;
        mdata.PathResources = config->PathResources;
    } else {
        // No exception leaves here: scene building goes on, and the configuration fields keep
        // their initial values.
        engine::Log::Error("The game configuration did not load: no visit can start");
    }
    return data;
}

// Looks the button up by its path under the windows' object, so the windows must be built first
// and renaming an object on that path breaks the lookup. A missing object and an object without a
// Button both end in the same exception.
void ConnectStartButton(WindowsSystem& windows, GamePlaySystemProvider& provider) {
    engine::Transform* t = windows.GetTransform().Find("Canvas/MainWindow/HorizontalScroll/StartButton");
    auto* button = t ? t->GetGameObject().GetComponent<engine::Button>() : nullptr;
    if (!button) throw std::invalid_argument("The main menu has no start button");
    auto& select = t->GetGameObject().AddComponent<SelectEntity>();
    select._provider = &provider;
    select._useDefaulTLaunch = true;
    // The listener sits on the button's own object, so a tap reaches the provider through that
    // SelectEntity.
    button->OnClick.Add(&select, &SelectEntity::OnSelectEntity);
}

}  // namespace

void BuildGameScene(engine::Engine& engine, engine::Scene& scene) {
    BuildGameScene(engine, scene, DefaultVisitStages());
}

// The scene argument is unnamed because the objects are created through the engine alone.
void BuildGameScene(engine::Engine& engine, engine::Scene&, const std::vector<std::string>& stages) {
    BuildCamera(engine);
    TimerObjects timer = BuildTimer(engine);

    engine::GameObject& root = engine.CreateGameObject("GameScene");
    auto& provider = root.AddComponent<GamePlaySystemProvider>();
    // The data, and with it the configuration, is loaded before the systems and visit stages are
    // built.
    provider._data = &BuildData(engine, root.GetTransform());
    auto& audio = *BuildAudioSystem(engine, &root.GetTransform()).GetComponent<AudioSystemProvider>();
    auto& generation = *BuildGenerationSystem(engine, &root.GetTransform()).GetComponent<GenerationSystem>();
    ModuleSystem& modules = BuildModuleSystem(engine, root.GetTransform(), stages);
    WindowsSystem& windows = BuildWindows(engine, &root.GetTransform());
    // The list order is fixed here by hand and happens to match the build order; moving a build
    // call above does not change it.
    provider._systemsList = {&audio, &generation, &modules, &windows};

    // From here on only links are made, so each call can count on all four systems and the timer
    // being there.
    audio._tmerAudio = &timer.audio;
    ConnectBackButton(windows, modules);
    ConnectAudioSwitches(windows, audio);
    ConnectTimerFacade(windows, timer.facade);
    ConnectStartButton(windows, provider);
}

}  // namespace game
