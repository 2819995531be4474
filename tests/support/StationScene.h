#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioOperation.h"
#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Enums/EntitySelectType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioSourceType.h"
#include "support/HeadlessEngine.h"

namespace testing_support {

// The real game scene with one test stage under ModuleSystem as the visit's only stage, in place of the visit's
// own: StartVisit starts a visit with the real car of a type, and the stage starts at once with it. Frames are
// 0.02 s; gestures go through the game driver. The station scenes (wheel, engine) build their stage on it.
class StationScene : public HeadlessEngine {
protected:
    // Creates the test stage under `modules` (the ModuleSystem's object) with its component provider, hidden, and
    // gives its module.
    using StageBuilder = std::function<game::AbstractModuleModel&(engine::Engine&, engine::Transform& modules)>;

    // Loads the game scene with the stage and lets the opening curtain rise off the main menu.
    void BuildScene(const StageBuilder& stage);
    // A test stage's object `name` under `modules` with its module M of type `type` and its component provider,
    // wired to each other; the stage builders list their step components in it.
    template <class M>
    static M& NewStage(engine::Engine& engine, const char* name, engine::Transform& modules, game::ModuleType type) {
        engine::GameObject& object = engine.CreateGameObject(name, &modules);
        auto& module = object.AddComponent<M>();
        module.Type = type;
        auto& provider = object.AddComponent<game::ModuleComponentProvider>();
        provider._module = &module;
        module.ComponentProvider = &provider;
        return module;
    }
    // Where a test's screenshot `name` goes: the build folder's "screenshots".
    static std::string ScreenshotPath(const std::string& name);
    void StartVisit(game::EntitySelectType type = game::EntitySelectType::PassengerCar);

    game::AbstractModuleModel& Stage() const { return *_stage.Get(); }
    game::EntityBaseModel& Car() const;
    template <class T>
    T& CarPart() const {
        return *Car().GetEntityComponent<T>();
    }
    game::AudioSystemProvider& Audio() const;
    // Frames stepped until `done` holds (the frame that made it hold counted); -1 after `maxSeconds`.
    int FramesUntil(const std::function<bool()>& done, double maxSeconds);
    double Now() { return Engine().GameTime(); }
    // Stores a first-time voice flag as already heard.
    void Heard(const char* flag);
    // Every operation on the sources of a type so far, and the clips started on them.
    std::vector<engine::AudioOperation> OperationsOn(game::AudioSourceType type) const;
    std::vector<std::string> ClipsOn(game::AudioSourceType type) const;
    std::vector<std::string> VoiceClips() const { return ClipsOn(game::AudioSourceType::Voice); }

    std::unique_ptr<engine::GameDriver> driver;

private:
    engine::WeakRef<game::AbstractModuleModel> _stage;
    engine::WeakRef<game::AudioSystemProvider> _audio;
};

}  // namespace testing_support
