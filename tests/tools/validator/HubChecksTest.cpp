// The station-choice rules on the scanning stage as the game builds it, then with one thing broken per row: only
// the scene's builders can break these, so no asset fixture reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/EnumNames.h"
#include "engine/Services/ResourceService.h"
#include "engine/Services/Resources.h"
#include "engine/Skeleton/SkeletonLibrary.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Generation/CarTemplateFacts.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"
#include "game/visit/Hub/SelectModuleComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "support/HeadlessEngine.h"
#include "validator/HubChecks.h"

using namespace engine;
using namespace game;

namespace {

// Public: the rows of the table break the stage through it.
class HubChecks : public testing_support::HeadlessEngine {
public:
    // Sets the asset root on the resource service and on the skeleton library before anything is
    // loaded, then reads the data that the rows share. The cars are read once because no row
    // changes them; the stage and the station templates go through Rebuild.
    HubChecks() {
        Engine().Get<ResourceService>().SetRoot(GARAGE_SOURCE_ASSETS);
        SkeletonLibrary::Of(Engine()).SetAssetRoot(GARAGE_SOURCE_ASSETS);
        RegisterGameTemplates();
        // The stage is instantiated under this object, so the expected paths below begin with
        // "Holder/ScanningModule".
        holder = &Create("Holder");
        holder->SetActive(false);
        // Each car keeps the template name, its entity type and the station type of every target,
        // which is what the icon rules are compared with.
        for (const char* name : {"Car_PassengerCar", "Car_Minivan", "Car_MonsterTruck", "Car_Truck", "Car_SportCar"}) {
            CarTemplateFacts facts = ReadCarTemplateFacts("", name);
            validator::CarStations car{name, facts.EntityType, {}};
            for (const auto& target : facts.Targets) car.Stations.push_back(target.Type);
            cars.push_back(car);
        }
        Rebuild();
    }

    // The stage and the station templates as the game has them.
    void Rebuild() {
        // The call from the constructor finds no stage to destroy. Later calls destroy the
        // previous one and step the engine before a new stage is built under the same holder.
        if (stage) Destroy(*stage);
        Step();
        stage = Engine().Instantiate("ScanningModule", &holder->GetTransform());
        // The config is copied into the fixture, so a row that erases from stations.Modules edits
        // this copy, and the next Rebuild puts the full list back.
        stations = *Resources::Load<ModuleConfig>("ModuleConfig");
    }

    // The reference belongs to the current stage and must not be kept across a Rebuild.
    SelectModuleComponent& Hub() const { return *stage->GetComponentInChildren<SelectModuleComponent>(true); }
    // Returns a reference into the hub's own vector, so a row edits the stage itself and not a
    // copy. A type without a list throws, so a row cannot pass over a break it failed to make.
    SubScanningBtnModel& List(EntitySelectType type) const {
        for (SubScanningBtnModel& list : Hub()._subComponentBtns) {
            if (list.EntitySelectType == type) return list;
        }
        throw std::logic_error("no list");
    }
    ElevatorComponent& Lift() const { return *stage->GetComponentInChildren<ElevatorComponent>(true); }

    GameObject* holder = nullptr;
    GameObject* stage = nullptr;
    std::vector<validator::CarStations> cars;
    ModuleConfig stations;
};

// The untouched stage must give no problem at all; without that first check, a message found in a
// row could have been there before the break.
TEST_F(HubChecks, EachRuleOfTheStationChoiceNamesWhatBreaksIt) {
    EXPECT_EQ(validator::CheckStationChoice(*stage, cars, stations), std::vector<std::string>{});
    struct Row {
        const char* rule;
        std::function<void(HubChecks&)> breakIt;
        std::string problem;
    };
    const std::string lists = "Holder/ScanningModule/Hub: SelectModuleComponent._subComponentBtns";
    const Row rows[] = {
        {"a list per car type",
         [](HubChecks& t) {
             std::erase_if(t.Hub()._subComponentBtns, [](const SubScanningBtnModel& l) {
                 return l.EntitySelectType == EntitySelectType::Minivan;
             });
         },
         lists + ": no icon list of the car type Minivan"},
        {"each list once", [](HubChecks& t) { t.Hub()._subComponentBtns.push_back(t.List(EntitySelectType::Truck)); },
         lists + ": two icon lists of the car type Truck"},
        {"one icon a station",
         [](HubChecks& t) {
             // Repeats the first icon of the list. The expected message names WashModule, so the
             // row relies on that station coming first for PassengerCar.
             auto& icons = t.List(EntitySelectType::PassengerCar).SubSelectButton;
             icons.push_back(icons.front());
         },
         lists + " PassengerCar: two icons of the station WashModule"},
        {"an icon for every target",
         [](HubChecks& t) {
             // Takes the icon out of the list only. EngineModule has to be a target of
             // Car_PassengerCar for the message to appear, as it quotes both names.
             std::erase_if(t.List(EntitySelectType::PassengerCar).SubSelectButton,
                           [](const auto& icon) { return icon->Type == ModuleType::EngineModule; });
         },
         lists + " PassengerCar: no icon of the station EngineModule, a target of the car template "
                 "\"Car_PassengerCar\""},
        {"a template for every icon",
         [](HubChecks& t) {
             // The icon stays and its template goes, so the problem is reported at the path of the
             // icon's object and not at the hub's list.
             std::erase_if(t.stations.Modules, [](const auto& row) { return row.Type == ModuleType::PaintModule; });
         },
         "Holder/ScanningModule/Hub/PassengerCar/PaintModule: the station PaintModule has no template in ModuleConfig"},
        {"no step flag on the lift", [](HubChecks& t) { t.Lift().UseCompliteLoad = true; },
         "Holder/ScanningModule/Elevator: ElevatorComponent.UseCompliteLoad: on, so a move would end the scanning "
         "stage's step"},
        {"DownUp settings",
         [](HubChecks& t) {
             std::erase_if(t.Lift()._elevatorAnimationSettingModels,
                           [](const auto& s) { return s.Type == ElevatorMoveType::DownUp; });
         },
         "Holder/ScanningModule/Elevator: ElevatorComponent._elevatorAnimationSettingModels: no settings of DownUp"},
        {"a lift",
         [](HubChecks& t) {
             // Only the provider's entry is removed. The component stays in the hierarchy, where
             // Lift() would still find it, so the row shows that the rule goes by the provider's
             // list.
             auto& list = t.stage->GetComponent<AbstractModuleModel>()->ComponentProvider->Components;
             std::erase_if(list, [](const auto& ref) { return dynamic_cast<ElevatorComponent*>(ref.Get()); });
         },
         "Holder/ScanningModule: the scanning stage lists no lift among its components"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rule);
        // A fresh stage for each row keeps the breaks from adding up.
        Rebuild();
        row.breakIt(*this);
        std::vector<std::string> problems = validator::CheckStationChoice(*stage, cars, stations);
        // The exact message must be among the problems, but others are allowed, since one break
        // may go against more than one rule. The full list is printed when the message is absent.
        EXPECT_NE(std::find(problems.begin(), problems.end(), row.problem), problems.end())
            << ::testing::PrintToString(problems);
    }
}

}  // namespace
