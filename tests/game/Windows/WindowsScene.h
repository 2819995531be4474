#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Audio/AudioOperation.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/SystemCore/Scripts/Core/System/GamePlaySystemProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/SystemCore/Scripts/Core/Windows/IVisitReturn.h"
#include "game/SystemCore/Scripts/Core/Windows/WindowsSystem.h"
#include "game/timer/ActionsAfterTimer.h"
#include "game/timer/BlockTimer.h"
#include "game/timer/TimerAudio.h"
#include "support/HeadlessEngine.h"

namespace windows_test {

// Stands in for the module system: counts the visits the back button ends.
class StubModuleSystem : public game::AbstarctSystemProvider, public game::IVisitReturn {
public:
    int returns = 0;
    void Initialized(game::GamePlaySystemProvider* provider) override { SetProvider(provider); }
    void ReturnComplete() override { ++returns; }
};

// A clip started on a source, and the frame it started in.
struct Started {
    int64_t frame;
    std::string clip;
    bool operator==(const Started&) const = default;
};

inline const std::string kCanvas = "GameScene/Windows/Canvas/";

// The game scene as the game loads it, built with the game's own builders where they exist: the timer facade, the
// timer's engine, block layer and sound player, a 1920 x 1080 screen and a camera, and the root with the audio
// system, a stand-in module system and the window system, wired together.
class WindowsScene : public testing_support::HeadlessEngine {
protected:
    using Tweak = std::function<void(game::WindowsSystem&)>;

    WindowsScene();

    // Loads the scene (its objects awake at the end of the first frame); `tweak` may change the windows' scene
    // values before anything awakes. The sources' operations count from here until the next Mark().
    void Build(const Tweak& tweak = {});

    engine::GameObject* Find(const std::string& underCanvas) { return driver.Find(kCanvas + underCanvas, true); }
    bool Shown(const std::string& underCanvas) {
        engine::GameObject* go = Find(underCanvas);
        return go && go->ActiveInHierarchy();
    }
    bool Tap(const std::string& underCanvas) { return driver.TapObject(kCanvas + underCanvas); }

    // The clips started on a source (played, or played once) since the last Mark(), with the frame they started in.
    void Mark();
    std::vector<Started> StartedOn(game::AudioSourceType type) const;
    std::vector<Started> StartedOnTimerVoice() const;
    std::vector<Started> StartedOnTimerSound() const;
    std::vector<engine::AudioOperationKind> OperationsOn(game::AudioSourceType type) const;

    engine::GameDriver driver{Engine()};
    game::TimerFacade* facade = nullptr;
    StubModuleSystem* modules = nullptr;
    game::WindowsSystem* windows = nullptr;
    game::AudioSystemProvider* audio = nullptr;
    Tolmar::Timer::BlockTimer* blockTimer = nullptr;
    Tolmar::Timer::ActionsAfterTimer* actions = nullptr;
    Tolmar::Timer::TimerAudio* timerAudio = nullptr;

private:
    engine::AudioSource& Source(game::AudioSourceType type) const;
    std::vector<engine::AudioOperation> Since(const engine::AudioSource& source) const;
    std::vector<Started> StartedSince(const engine::AudioSource& source) const;

    std::vector<std::pair<const engine::AudioSource*, size_t>> _marks;
};

}  // namespace windows_test
