#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Enums/ModuleType.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "game/SystemCore/Scripts/Core/System/AudioSystem/Enum/AudioSourceType.h"
#include "game/visit/Hub/SelectModuleComponent.h"
#include "game/visit/Hub/SubSelectModuleButtonComponent.h"
#include "game/visit/Scanning/ScanningModule.h"
#include "support/HeadlessEngine.h"

namespace testing_support {

// The game scene as the game loads it (1920x1080, the real stages, stations and configuration), on a fresh data
// folder, for tests that need a real visit up to the station choice or into a station:
//
//   class WashStation : public testing_support::HubVisit {};
//   TEST_F(WashStation, ...) {
//       auto& station = PlayToStation(HubVisit::SeedFor(game::ModuleType::WashModule), game::ModuleType::WashModule);
//       ...   // the station is current and initialised; the car went up behind the between-stages door
//       WaitForCurtain();  // the door is up again: the child sees the station
//   }
//
// A seed draws the same client here as `garage --seed N` does on a fresh data folder (the first client's car and
// broken stations are drawn at the start tap; a stored "LaunchCounter" would shift the draws).
class HubVisit : public HeadlessEngine {
protected:
    HubVisit();

    // Puts its stand-in in place of every station ModuleConfig names, so the hub plays without any station.
    void UseStandIns();

    // A seed whose first client brings the passenger car with `station` broken (the table in HubVisit.cpp):
    // 7 WashModule, WindShieldModule, EngineModule; 6 DerustModule; 18 PuzzleModule, RemoveModule;
    // 53 EliminationCorrosionModule, InflatingModule; 68 PaintModule, WashRadiatorModule.
    static uint64_t SeedFor(game::ModuleType station);

    // Seeds the random source, taps the start button, plays the arrival, scans every broken part and steps until
    // the hub's step starts: the icons appear in that frame.
    void PlayToHub(uint64_t seed);
    // PlayToHub, then steps until every icon takes taps.
    void PlayToIcons(uint64_t seed);
    // Taps the icon of `station` and steps until its station is the current stage, initialised. Valid until the
    // station removes itself.
    game::AbstractModuleModel& ChooseStation(game::ModuleType station);
    game::AbstractModuleModel& PlayToStation(uint64_t seed, game::ModuleType station);
    // Steps until the between-stages curtain has gone.
    void WaitForCurtain();
    // Steps until the icons of the stations still to do take taps again.
    void WaitForIcons();

    // The path of an icon of the current car's type, under the scanning stage.
    std::string IconPath(game::ModuleType station) const;
    game::SubSelectModuleButtonComponent& Icon(game::ModuleType station) const;
    // The station types of the car's broken parts, in the order the hub offers them.
    std::vector<game::ModuleType> BrokenStations() const;
    // Shown and taking taps.
    bool IconTakesTaps(game::ModuleType station) const;

    game::ModuleSystem& Modules() const;
    game::ScanningModule& Scanning() const;
    game::SelectModuleComponent& Hub() const;
    game::EntityBaseModel& Car() const;
    // The stage at the module system's cursor; null past the list.
    game::AbstractModuleModel* Current() const;
    bool CurtainShown() const;
    bool BackButtonShown() const;
    // The clips started on a source of the audio system (played, or played once) from `frame` on, each as
    // "+<frames since frame> <clip>".
    std::vector<std::string> PlayedSince(game::AudioSourceType source, int64_t frame) const;
    int64_t Frame() const { return engine->FrameCount(); }

    engine::GameDriver driver{Engine()};

private:
    void ScanEveryBrokenPart();
};

}  // namespace testing_support
