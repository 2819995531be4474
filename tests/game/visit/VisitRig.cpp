/*
 * Loads the game scene headlessly, keeps its windows and module systems, and gives tests a bare
 * car, counting stages and readable lines of what an audio source started. The constructor stores
 * the car and module system that AddStage later hands to each stage. Sounds come from the headless
 * audio log: MarkSounds remembers how long each log is and the current frame, and StartsSinceMark
 * replays the log and reports what came after. Stages, probe and marks read the same frame
 * counter, so their numbers can be compared.
 */
#include "VisitRig.h"

#include <stdexcept>

#include "engine/Audio/Audio.h"
#include "engine/Audio/HeadlessAudioBackend.h"
#include "engine/Core/Format.h"
#include "engine/Core/SceneManager.h"
#include "engine/Render/Screen.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSourceComponent.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"

using namespace engine;
using namespace game;

namespace visit_test {

// The fields are set before the registry is initialised, so components started there can already
// read the car and the system from their stage.
void CountingModule::Initialized(AbstractEntityModel* model, AbstarctSystemProvider* system) {
    Model = model;
    System = system;
    IsInitialize = true;
    if (ModuleComponentProvider* provider = ComponentProvider.Get()) provider->Initialize();
}

void CountingModule::CompleteComponents() {
    // Recorded before the step runs, so a step that asks Completes() finds its own call counted.
    completeFrames.push_back(GetEngine().FrameCount());
    // The step runs from a copy, so it may replace or clear onStep while it is still running; an
    // empty one is skipped.
    if (auto step = onStep) step();
}

void CountingModule::ClearModule() {
    if (ModuleComponentProvider* provider = ComponentProvider.Get()) provider->Clear();
}

// Looks once a frame, so several requests between two looks give one entry.
void ScreenProbe::LateUpdate() {
    WindowsSystem* w = windows.Get();
    if (!w || w->GetCurrentScreen() != WindowScreenType::LoadWindowModule) return;
    loadScreenFrames.push_back(GetEngine().FrameCount());
    w->SwapScreen(WindowScreenType::GameWindow);
}

namespace {

// Searches inactive objects too and passes over components without a source; null when none is
// left.
AudioSource* FindSource(Engine& engine, AudioSourceType type) {
    for (GameObject* root : engine.ActiveScene().Roots()) {
        if (root->Name() != "GameScene") continue;
        for (AudioSourceComponent* c : root->GetComponentsInChildren<AudioSourceComponent>(true)) {
            if (c->Type() == type && c->Source()) return c->Source();
        }
    }
    return nullptr;
}

AudioSource& SourceOf(Engine& engine, AudioSourceType type) {
    AudioSource* source = FindSource(engine, type);
    if (!source) throw std::logic_error("the game scene has no " + EnumName(type) + " source");
    return *source;
}

}  // namespace

VisitRig::VisitRig() {
    Screen::Of(Engine()).SetSize(1920, 1080);
    Audio::Of(Engine()).Clips().SetAssetRoot(GARAGE_SOURCE_ASSETS);
    RegisterGame(Engine());
    Engine().Scenes().LoadScene(GameSceneIndex);
    Step();
    StepSeconds(2);  // the opening curtain is up

    GameObject* root = nullptr;
    for (GameObject* r : Engine().ActiveScene().Roots()) {
        if (r->Name() == "GameScene") root = r;
    }
    if (!root) throw std::logic_error("no game scene root");
    auto& provider = *root->GetComponent<GamePlaySystemProvider>();
    _windows = &provider.GetSystem<WindowsSystem>();
    _modules = &provider.GetSystem<ModuleSystem>();
    // Done before the probe exists, so a load screen left from the opening is not noted as a
    // request.
    Windows().SwapScreen(WindowScreenType::GameWindow);
    auto& probe = Create("ScreenProbe").AddComponent<ScreenProbe>();
    probe.windows = _windows;
    _probe = &probe;
    BuildCar();
}

void VisitRig::BuildCar() {
    GameObject& car = Create("Car");
    _car = &car.AddComponent<EntityBaseModel>();
    GameObject& view = Create("DefaultElement", &car.GetTransform());
    _view.ParentObject = &view;
    // Ids follow the list order and equal the positions Wheel() indexes by: Wheel(2) is
    // RightWheel.
    int id = 0;
    for (const char* part : {"Body", "Window", "RightWheel", "LeftWheel"}) {
        _view.ChildElements.push_back({id++, &Create(part, &view.GetTransform())});
    }
    view.SetActive(false);
}

CountingModule& VisitRig::AddStage(const std::string& name,
                                   const std::function<void(GameObject&, ModuleComponentProvider&)>& build,
                                   AbstractEntityModel* car) {
    GameObject& go = Create(name);
    auto& stage = go.AddComponent<CountingModule>();
    auto& registry = go.AddComponent<ModuleComponentProvider>();
    registry._module = &stage;
    stage.ComponentProvider = &registry;
    // Must come before Initialized, which initialises the registry: components listed later would
    // miss it.
    build(go, registry);
    stage.Initialized(car ? car : &Car(), _modules.Get());
    return stage;
}

void VisitRig::MarkSounds() {
    for (AudioSourceType type : EnumValues<AudioSourceType>()) {
        // A type without a source gets no mark instead of throwing, unlike in StartsSinceMark.
        if (AudioSource* source = FindSource(Engine(), type)) {
            _soundMarks[type] = Audio::Of(Engine()).Headless()->Operations(*source).size();
        }
    }
    _soundMarkFrame = Frame();
}

std::vector<std::string> VisitRig::LoopStartsSinceMark() const {
    return StartsSinceMark(AudioSourceType::Loop);
}

std::vector<std::string> VisitRig::StartsSinceMark(AudioSourceType type) const {
    const auto& ops = Audio::Of(*engine).Headless()->Operations(SourceOf(*engine, type));
    auto mark = _soundMarks.find(type);
    const size_t from = mark == _soundMarks.end() ? 0 : mark->second;
    std::string clip;
    float volume = 0, pitch = 1;
    bool loop = false;
    std::vector<std::string> starts;
    // Replays from the very beginning, since a clip, volume, pitch or loop set before the mark
    // still holds after it. With volume 0.5 set earlier, a Play three frames after the mark
    // reports "+3" and 0.5.
    for (size_t i = 0; i < ops.size(); ++i) {
        const AudioOperation& op = ops[i];
        if (op.kind == AudioOperationKind::Clip) clip = op.clip;
        if (op.kind == AudioOperationKind::Volume) volume = op.value;
        if (op.kind == AudioOperationKind::Pitch) pitch = op.value;
        if (op.kind == AudioOperationKind::Loop) loop = op.value != 0;
        if (i < from) continue;
        if (op.kind == AudioOperationKind::Play) {
            starts.push_back(
                Format("+{0} {1} {2} {3} {4}", op.frame - _soundMarkFrame, loop ? "loop" : "own", clip, volume, pitch));
        } else if (op.kind == AudioOperationKind::PlayOneShot) {
            // A one-shot names its own clip and leaves the source's clip alone; its volume is
            // scaled by the source's, so 0.5 on the source and 0.5 on the shot give 0.25.
            starts.push_back(Format("+{0} once {1} {2}", op.frame - _soundMarkFrame, op.clip, volume * op.value));
        }
    }
    return starts;
}

}  // namespace visit_test
