/*
 * Builds the game scene for the window tests and reads back what its audio sources were asked to
 * do. Build() registers a scene builder, loads the scene and runs one frame; the builder fills the
 * fixture's pointers, which the tests then use. Mark() notes how many operations each source has
 * recorded so far, and the query methods return what came after. Build() must therefore come
 * before Mark() and the queries, which follow those pointers.
 */
#include "WindowsScene.h"

#include <stdexcept>

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemTemplate.h"
#include "game/SystemCore/Scripts/Core/Windows/Templates/WindowsTemplate.h"
#include "game/timer/TimerAudioTemplate.h"
#include "game/timer/TimerButtonAndIndicator.h"

using namespace engine;
using namespace game;

namespace windows_test {

namespace {

// The timer's engine on a root of its own, with its block layer and its button; nothing counts down.
void BuildTimer(Engine& e, Tolmar::Timer::BlockTimer*& timer, Tolmar::Timer::ActionsAfterTimer*& actions) {
    GameObject& root = e.CreateGameObject("Timer");
    auto& button = root.AddComponent<Tolmar::Timer::TimerButtonAndIndicator>();
    // Everything hangs under the one Timer root, and the two out parameters hand the caller
    // pointers to components that the engine's objects hold.
    button._root = &e.CreateGameObject("TimerButton", &root.GetTransform());
    actions = &root.AddComponent<Tolmar::Timer::ActionsAfterTimer>();
    actions->_block = &e.CreateGameObject("Block", &root.GetTransform());
    // The block layer and both timer panels begin inactive, so a test that wants the block has to
    // switch it on itself.
    actions->_block->SetActive(false);
    actions->_buttonAndIndicator = &button;
    timer = &root.AddComponent<Tolmar::Timer::BlockTimer>();
    timer->_onEnabledWindow = &e.CreateGameObject("RunningPanel", &root.GetTransform());
    timer->_onDisabledWindow = &e.CreateGameObject("SettingPanel", &root.GetTransform());
    timer->_onEnabledWindow->SetActive(false);
    timer->_onDisabledWindow->SetActive(false);
    timer->_buttonAndIndicator = &button;
    timer->_actionsAfterTimer = actions;
}

}  // namespace

WindowsScene::WindowsScene() {
    Screen::Of(Engine()).SetSize(1920, 1080);
    Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
}

void WindowsScene::Build(const Tweak& tweak) {
    // The tweak is captured by copy because the registered builder outlives this call, while the
    // caller's argument may be a temporary.
    Engine().Scenes().Register(1, "GameScene", [this, tweak](engine::Engine& e, Scene&) {
        GameObject& cam = e.CreateGameObject("Main Camera");
        cam.GetTransform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().SetOrthographicSize(5.4f);
        facade = &e.CreateGameObject("TimerFacade").AddComponent<TimerFacade>();
        BuildTimer(e, blockTimer, actions);
        timerAudio = Tolmar::Timer::BuildTimerAudio(e, nullptr).GetComponent<Tolmar::Timer::TimerAudio>();

        GameObject& root = e.CreateGameObject("GameScene");
        auto& provider = root.AddComponent<GamePlaySystemProvider>();
        audio = BuildAudioSystem(e, &root.GetTransform()).GetComponent<AudioSystemProvider>();
        // The timer's audio is built earlier so that it can be handed over here, before anything
        // awakes.
        audio->_tmerAudio = timerAudio;
        modules = &e.CreateGameObject("ModuleSystem", &root.GetTransform()).AddComponent<StubModuleSystem>();
        windows = &BuildWindows(e, &root.GetTransform());
        // Both ends must exist by now: the stub module system is what the back button will tell
        // when a visit ends.
        ConnectBackButton(*windows, *modules);
        ConnectAudioSwitches(*windows, *audio);
        provider._systemsList = {audio, modules, windows};

        ConnectTimerFacade(*windows, *facade);
        facade->ActionsAfterTimer = actions;
        facade->BlockTimer = blockTimer;
        facade->_buttonAndIndicator = actions->_buttonAndIndicator;
        // Running last lets a tweak override any wiring done above, such as the back button's
        // module system.
        if (tweak) tweak(*windows);
    });
    // Old marks point at sources of an earlier scene. With none left, the queries count from a
    // source's first operation.
    _marks.clear();
    Engine().Scenes().LoadScene(1);
    Step();
}

AudioSource& WindowsScene::Source(AudioSourceType type) const {
    // Empty references are passed over, and a type without a source throws, so a wiring mistake
    // isn't taken for silence.
    for (const auto& ref : audio->_componentSourceList) {
        if (ref.Get() && ref->Type() == type) return *ref->Source();
    }
    throw std::logic_error("no source of type " + EnumName(type));
}

void WindowsScene::Mark() {
    _marks.clear();
    auto keep = [this](const AudioSource& s) {
        // The number of operations so far is also the index of the first one still to come.
        _marks.emplace_back(&s, Audio::Of(*engine).Headless()->Operations(s).size());
    };
    for (const auto& ref : audio->_componentSourceList) keep(*ref->Source());
    keep(*timerAudio->_voiceSource.Get());
    keep(*timerAudio->_soundSource.Get());
}

std::vector<AudioOperation> WindowsScene::Since(const AudioSource& source) const {
    const auto& all = Audio::Of(*engine).Headless()->Operations(source);
    // A source without a mark is read from its start. With 5 operations at the mark and 8 now, the
    // last three are returned; the clamp below gives an empty result if the list has become
    // shorter than its mark.
    size_t from = 0;
    for (const auto& [s, n] : _marks) {
        if (s == &source) from = n;
    }
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
}

std::vector<Started> WindowsScene::StartedSince(const AudioSource& source) const {
    std::vector<Started> started;
    for (const AudioOperation& op : Since(source)) {
        // Stops and other operations are dropped, so the size of the result is the number of clips
        // started.
        if (op.kind == AudioOperationKind::Play || op.kind == AudioOperationKind::PlayOneShot) {
            started.push_back({op.frame, op.clip});
        }
    }
    return started;
}

std::vector<Started> WindowsScene::StartedOn(AudioSourceType type) const {
    return StartedSince(Source(type));
}

std::vector<Started> WindowsScene::StartedOnTimerVoice() const {
    return StartedSince(*timerAudio->_voiceSource.Get());
}

std::vector<Started> WindowsScene::StartedOnTimerSound() const {
    return StartedSince(*timerAudio->_soundSource.Get());
}

std::vector<AudioOperationKind> WindowsScene::OperationsOn(AudioSourceType type) const {
    std::vector<AudioOperationKind> kinds;
    // Keeps every kind in the order recorded, which is how the tests count the Stop operations
    // that StartedOn() leaves out.
    for (const AudioOperation& op : Since(Source(type))) kinds.push_back(op.kind);
    return kinds;
}

}  // namespace windows_test
