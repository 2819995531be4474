#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio/AudioSource.h"
#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/AudioSystemProvider.h"
#include "game/stations/tools/BrushToolsBuilder.h"
#include "game/stations/tools/PistolToolsBuilder.h"
#include "game/stations/tools/WaterPistolToolsBuilder.h"
#include "support/HeadlessEngine.h"
#include "support/ToolStages.h"

namespace stations_test {

// The game's camera and audio system, a screen canvas with a button "Ui/Canvas/Button", and a module that holds the
// four tool sets as the builders make them, one stage each ("Foam", "AirGun", "Water", "Brush"), initialised with the
// audio system and no car. Frames are 0.02 s; the handle gestures go through the game driver.
class ToolScene : public testing_support::HeadlessEngine {
protected:
    using Stations = std::function<void(engine::Engine&, testing_support::ToolModule&)>;

    ToolScene();

    // `stations` fills the module in place of the four tool sets.
    void Build(const Stations& stations = {});

    testing_support::ToolModule& Module() const { return *_module.Get(); }
    game::AudioSystemProvider& Audio() const { return *_audio.Get(); }
    const engine::AudioSource& LoopSource() const;
    // The clip the loop source holds as its own, "-" for none, and whether it sounds.
    std::string LoopClip() const;
    bool LoopPlaying() const { return LoopSource().IsPlaying(); }

    // Pointer 0 at a world point: down, moves, up; each queues for the next frame.
    void Down(engine::Vec3 world) { driver->PointerDownWorld(0, world); }
    void Move(engine::Vec3 world) { driver->PointerMoveWorld(0, world); }
    void Up(engine::Vec3 world) { driver->PointerUpWorld(0, world); }
    // Frames until `done` holds, counting the frame that made it hold; -1 when it does not within `maxSeconds`.
    int FramesUntil(const std::function<bool()>& done, double maxSeconds);
    double Now() { return Engine().GameTime(); }
    // The screen point of the UI button in the top left corner.
    engine::Vec2 ButtonPoint() const { return driver->ScreenPointOf(*driver->Find("Ui/Canvas/Button")); }

    std::optional<game::FoamPistolTools> foam;
    std::optional<game::AirGunTools> air;
    std::optional<game::WaterPistolTools> water;
    std::optional<game::BrushTools> brush;
    std::unique_ptr<engine::GameDriver> driver;

private:
    engine::WeakRef<testing_support::ToolModule> _module;
    engine::WeakRef<game::AudioSystemProvider> _audio;
};

}  // namespace stations_test
