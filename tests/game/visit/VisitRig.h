#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Entity/EParentElementModel.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioSourceType.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "support/HeadlessEngine.h"

namespace visit_test {

// A stage stand-in: initialises its component registry with the car, and counts the CompleteComponents calls of
// its components (with the frame of each), running `onStep` inside each one, as a stage runs its next step there.
class CountingModule : public game::AbstractModuleModel {
public:
    std::vector<int64_t> completeFrames;
    std::function<void()> onStep;

    void Initialized(game::AbstractEntityModel* model, game::AbstarctSystemProvider* system) override;
    void NextModule() override {}
    void Complete() override {}
    void CompleteComponents() override;
    void ClearModule() override;
    int Completes() const { return static_cast<int>(completeFrames.size()); }
};

// Notes the frames in which the between-stages curtain was asked for, and puts the game screen back each time,
// so that the next request shows too.
class ScreenProbe : public engine::Component {
public:
    engine::WeakRef<game::WindowsSystem> windows;
    std::vector<int64_t> loadScreenFrames;

    void LateUpdate() override;
};

// The game scene as the game builds it (audio, windows, module system), with the opening curtain up, plus a
// stand-in car and stages of the test's own. Frames are 0.02 s.
class VisitRig : public testing_support::HeadlessEngine {
protected:
    VisitRig();

    // A stage named `name` whose components `build` adds under it (and lists in the returned stage's registry),
    // initialised with `car` (the stand-in car when null). The reference lives as long as the rig.
    CountingModule& AddStage(
        const std::string& name,
        const std::function<void(engine::GameObject& stage, game::ModuleComponentProvider&)>& build,
        game::AbstractEntityModel* car = nullptr);

    // The stand-in car: "Car" at the origin with its model, and the view "DefaultElement" (hidden) whose child
    // elements are Body, Window, RightWheel and LeftWheel, at 0 to 3.
    game::EntityBaseModel& Car() const { return *_car.Get(); }
    const game::EParentElementModel& CarView() const { return _view; }
    engine::GameObject& Wheel(int index) const { return *_view.ChildElements[index].Element.Get(); }
    game::WindowsSystem& Windows() const { return *_windows.Get(); }
    game::AbstarctSystemProvider& Modules() const { return *_modules.Get(); }
    const std::vector<int64_t>& LoadScreenFrames() const { return _probe.Get()->loadScreenFrames; }
    int64_t Frame() { return Engine().FrameCount(); }

    // What the loop source started since the mark, a line each, with the frames since the mark:
    // "+<frames> loop <clip> <volume> <pitch>" for its own clip played looped ("own" when not looped), and
    // "+<frames> once <clip> <volume>" for a clip played once.
    void MarkLoop() { MarkSounds(); }
    std::vector<std::string> LoopStartsSinceMark() const;
    // The same for every source of the audio system: MarkSounds, then StartsSinceMark(source).
    void MarkSounds();
    std::vector<std::string> StartsSinceMark(game::AudioSourceType type) const;

private:
    void BuildCar();

    engine::WeakRef<game::EntityBaseModel> _car;
    game::EParentElementModel _view;
    engine::WeakRef<game::WindowsSystem> _windows;
    engine::WeakRef<game::AbstarctSystemProvider> _modules;
    engine::WeakRef<ScreenProbe> _probe;
    std::map<game::AudioSourceType, size_t> _soundMarks;
    int64_t _soundMarkFrame = 0;
};

}  // namespace visit_test
