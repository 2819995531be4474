#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/EnumNames.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Timer/TimerFacade.h"
#include "game/visit/Hub/SubScanningTutorComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "support/HubVisit.h"

namespace visit_test {

inline const std::string kScanningStage = "GameScene/ModuleSystem/Stages/ScanningModule";

// Seed 7: the passenger car with its body, windshield and engine broken, offered in that order.
inline constexpr uint64_t kSeed = 7;
inline const std::vector<game::ModuleType> kOffered = {game::ModuleType::WashModule, game::ModuleType::WindShieldModule,
                                                       game::ModuleType::EngineModule};

// A real visit at the station choice, with what the hub's tests look at. Every station is its stand-in: the hub
// is tested against the stand-in alone.
class StationChoice : public testing_support::HubVisit {
protected:
    StationChoice() { UseStandIns(); }

    engine::GameObject& LiftObject() const { return *driver.Find(kScanningStage + "/Elevator", true); }
    engine::GameObject& Floor() const { return *driver.Find(kScanningStage + "/GarageFloor", true); }
    game::SubScanningTutorComponent& Tutor() const {
        return *driver.Find(kScanningStage + "/Hub/Tutor", true)->GetComponent<game::SubScanningTutorComponent>();
    }
    // Takes the lift out of the scanning stage, as a scene without one would be built.
    void RemoveLift() {
        auto& list = Scanning().ComponentProvider->Components;
        std::erase_if(list,
                      [](const auto& ref) { return dynamic_cast<game::ElevatorComponent*>(ref.Get()) != nullptr; });
        LiftObject().SetActive(false);
    }
    static bool CanBlock() { return game::TimerFacade::Instance()->TimerCanBlockGame(); }
    // 0 with the between-stages door down, 1 with it up.
    double DoorHeight() const {
        const std::string panel = "GameScene/Windows/Canvas/LoadWindowModule/LoadPanel";
        double door = driver.Find(panel + "/Door", true)->GetTransform().Position().y;
        double top = driver.Find(panel + "/TopPoint", true)->GetTransform().Position().y;
        double bottom = driver.Find(panel + "/BottomPoint", true)->GetTransform().Position().y;
        return (door - bottom) / (top - bottom);
    }
    static std::string StandInPath(game::ModuleType station) {
        return "GameScene/ModuleSystem/EntityConteiner/StandIn_" + engine::EnumName(station);
    }
    void TapDone(game::ModuleType station) {
        ASSERT_TRUE(driver.TapObject(StandInPath(station) + "/Done")) << StandInPath(station);
    }
    engine::Vec3 PartPosition(game::ModuleType station) const {
        const auto& broken = *Car().GetEntityComponent<game::EScanningBrokenItemListComponent>();
        for (const game::ETargetScanningModel& part : broken.Parts) {
            if (part.ModuleType == station) return part.TargetPart->GetTransform().Position();
        }
        throw std::logic_error("no target of " + engine::EnumName(station));
    }
    bool Shown(game::ModuleType station) const { return Icon(station).GetGameObject().ActiveSelf(); }
    // The clip names of PlayedSince lines.
    static std::vector<std::string> Clips(const std::vector<std::string>& played) {
        std::vector<std::string> clips;
        for (const std::string& line : played) clips.push_back(line.substr(line.find(' ') + 1));
        return clips;
    }
};

}  // namespace visit_test
