#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Driver/GameDriver.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleSystem.h"
#include "support/HeadlessEngine.h"

namespace testing_support {

// The real game played by finger through the game driver, for a station in either of its forms:
//
//   class WashByFinger : public testing_support::StationByFinger {};
//   TEST_F(WashByFinger, ...) {
//       BuildVisit({"ClientArrivalModule", "WashModule", "WinModule"}, "GameScene/ModuleSystem/Stages/WashModule");
//       ...   // or BuildOnDemand("GameScene/ModuleSystem/EntityConteiner/WashModuleDynamic"), then
//             // Modules().AddDynamicModule(...) and SetStage as the hub does
//   }
//
// The fixed-route form stands in a stage list, laid out as `--stages` lays it out; for the on-demand form the
// visit's only stage "Hub" stands for the scanning stage, whose hub starts stations. The main menu is up when
// either returns.
class StationByFinger : public HeadlessEngine {
protected:
    void BuildVisit(const std::vector<std::string>& stages, std::string stationPath);
    void BuildOnDemand(std::string stationPath);

    game::ModuleSystem& Modules() const;
    // The stage at the module system's cursor, or null.
    game::AbstractModuleModel* Current() const;
    // The station at `station`, shown or not. Valid while it exists.
    game::AbstractModuleModel& Station() const;
    game::EntityBaseModel& Car() const;
    // A picture of the frame under the build folder.
    void Shot(const std::string& name);

    // The station's path.
    std::string station;
    std::unique_ptr<engine::GameDriver> driver;

private:
    void Start(std::string stationPath);
};

}  // namespace testing_support
