/*
 * Checks that the game's configuration loads as shipped and that breaking one of its rules makes
 * the load fail with a precise message. The fixture registers the game's templates and several
 * altered trucks, copies the JSON files into a temporary folder and points the resource service
 * there. A test then edits a copied file and calls LoadGameConfiguration, which returns an empty
 * optional on failure and logs its errors. The copying has to come before the edit and the edit
 * before the load, because loaded resources are cached.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "engine/Services/Json.h"
#include "engine/Services/ResourceService.h"
#include "engine/Services/Resources.h"
#include "game/GameSetup.h"
#include "game/SystemCore/Scripts/Core/Entity/ECustomizationObjectsComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EScanningBrokenItemListComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/ESelectParentElementComponent.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityConfig.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/SystemCore/Scripts/Core/Generation/ESetterEntityComponent.h"
#include "game/SystemCore/Scripts/Core/Generation/GameConfiguration.h"
#include "game/SystemCore/Scripts/Core/Generation/PathResources.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"
#include "game/stations/cleaning/wash/WashStationTemplate.h"
#include "support/HeadlessEngine.h"
#include "support/TempDir.h"

using namespace engine;
using namespace game;
using testing::IsSupersetOf;
using Json = nlohmann::json;

namespace {

namespace fs = std::filesystem;

// A station with empty overrides; the load looks at its Type, which is set when the template is
// built.
class TestStation : public AbstractModuleModel {
public:
    void Initialized(AbstractEntityModel*, AbstarctSystemProvider*) override {}
    void NextModule() override {}
    void Complete() override {}
    void ClearModule() override {}
};

// A truck changed after it is built, registered under its own name.
void RegisterTruck(const std::string& name, std::function<void(EntityBaseModel&)> change) {
    // The change is captured by value because the builder runs later, when the template is
    // instantiated, and by then the caller's argument is gone. It is applied to the finished truck
    // before the root is handed out.
    Templates::Register(name, [change](Engine& e) -> GameObject& {
        GameObject& root = BuildTruck(e);
        change(*root.GetComponent<EntityBaseModel>());
        return root;
    });
}

// Fetches a component from the car's own object and dereferences the result, so the car must have
// it.
template <class T>
T& Component(EntityBaseModel& car) {
    return *car.GetGameObject().GetComponent<T>();
}

// The game's configuration files copied into a temporary folder, where a test breaks one rule; the sprites and
// skeletons are the game's own.
class GameConfigurationLoad : public testing_support::HeadlessEngine {
protected:
    // Each altered truck below breaks a single rule, so an expected error can be traced to one
    // change.
    GameConfigurationLoad() {
        RegisterGameTemplates();
        // The truck has 9 scanning targets, so 12 broken parts cannot be found among them.
        RegisterTruck("Car_TooManyBroken",
                      [](EntityBaseModel& car) { Component<EScanningBrokenItemListComponent>(car).CountBroken = 12; });
        RegisterTruck("Car_TwoWashTargets", [](EntityBaseModel& car) {
            auto& scanning = Component<EScanningBrokenItemListComponent>(car);
            // Passing an element of the same vector to push_back is allowed: the standard requires
            // the copy to be right even if the storage moves.
            scanning.Parts.push_back(scanning.Parts[0]);
            // The copy gets the Id that matches its new index, 10 - 1 = 9, so the repeated station
            // type stays the one thing wrong with it.
            scanning.Parts.back().Id = static_cast<int>(scanning.Parts.size()) - 1;
        });
        RegisterTruck("Car_NoTargets",
                      [](EntityBaseModel& car) { Component<EScanningBrokenItemListComponent>(car).Parts.clear(); });
        RegisterTruck("Car_NothingBroken",
                      [](EntityBaseModel& car) { Component<EScanningBrokenItemListComponent>(car).CountBroken = 0; });
        RegisterTruck("Car_NoBodyKit", [](EntityBaseModel& car) {
            Component<ECustomizationObjectsComponent>(car).CustomizationObjects.clear();
        });
        // The first piece, Bumper_King, is appended once more, so the list has a duplicate and
        // lacks nothing.
        RegisterTruck("Car_TwoBumpers", [](EntityBaseModel& car) {
            auto& kit = Component<ECustomizationObjectsComponent>(car);
            kit.CustomizationObjects.push_back(kit.CustomizationObjects[0]);
        });
        // The old order of the default group: the wheels after the lights.
        RegisterTruck("Car_WheelsLast", [](EntityBaseModel& car) {
            auto& children = Component<ESelectParentElementComponent>(car).DefaultElement.ChildElements;
            // Moves the two wheels at indices 2 and 3 to the end and closes the gap, so the
            // Radiator stands at 2 and the Engine at 3. The expected errors name just these two.
            std::rotate(children.begin() + 2, children.begin() + 4, children.end());
        });
        RegisterTruck("Car_NoSetter", [](EntityBaseModel& car) {
            // The first registered component is the ESetterEntityComponent. It stays on the object
            // and is taken only from the list, so the test covers registration, not presence.
            auto& list = car.ComponentProvider->Components;
            list.erase(list.begin());
        });
        // A WashModule station under a neutral name. It is valid in a WashModule row and wrong in
        // a PaintModule row, and the tests use it both ways.
        Templates::Register("Station_Wash", [](engine::Engine& e) -> GameObject& {
            GameObject& root = e.CreateGameObject("Station_Wash");
            root.AddComponent<TestStation>().Type = ModuleType::WashModule;
            return root;
        });
        CopyConfigurations();
    }

    // The game's configuration files, afresh.
    void CopyConfigurations() {
        fs::path assets(GARAGE_SOURCE_ASSETS);
        fs::create_directories(dir / "Generation");
        // Overwriting makes the copy repeatable: a file edited for one case is replaced by the
        // original for the next.
        auto copy = fs::copy_options::overwrite_existing;
        for (const char* file :
             {"ColorLogConfig.json", "EntityConfig.json", "ModuleConfig.json", "PathResources.json"}) {
            fs::copy_file(assets / file, dir / file, copy);
        }
        // The folder is copied as a whole, so a new car configuration takes part without a change
        // here.
        for (const auto& entry : fs::directory_iterator(assets / "Generation")) {
            fs::copy_file(entry.path(), dir / "Generation" / entry.path().filename(), copy);
        }
        // A new root drops what the resources service has cached.
        Engine().Get<ResourceService>().SetRoot(dir.Path());
    }

    // The full path, in the form in which the load's error messages give it.
    std::string File(const std::string& name) const { return (dir / name).string(); }
    // Changes one copied file in place. It must run before the file is loaded, since the cache is
    // dropped in CopyConfigurations and not here.
    void Edit(const std::string& name, const std::function<void(Json&)>& edit) const {
        // The temporary input stream closes at the end of this statement, before the same file is
        // opened for writing below.
        Json j = Json::parse(std::ifstream(dir / name));
        edit(j);
        // The temporary output stream is flushed and closed at the end of the statement, so the
        // load that follows sees the complete file.
        std::ofstream(dir / name) << j.dump(1);
    }

    testing_support::TempDir dir;
};

TEST_F(GameConfigurationLoad, TheGamesOwnAssetsLoad) {
    // No edit here: the copies are the shipped files, so a failure points at the assets
    // themselves.
    std::optional<GameConfiguration> loaded = LoadGameConfiguration();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->EntityConfig->EntityCollection.size(), 5u);
    EXPECT_EQ(loaded->PathResources->GetPathGenerationConfig(static_cast<int>(EntitySelectType::SportCar)),
              "Generation/SportCar");
    // A row for every station type the hub can offer, once each.
    std::vector<ModuleType> stations;
    for (const ModuleConfigModel& row : loaded->ModuleConfig->Modules) stations.push_back(row.Type);
    // The matcher ignores the order of the rows but fails on a missing, surplus or repeated type.
    EXPECT_THAT(stations, testing::UnorderedElementsAre(
                              ModuleType::WashModule, ModuleType::PuzzleModule, ModuleType::WindShieldModule,
                              ModuleType::WashRadiatorModule, ModuleType::DerustModule, ModuleType::PaintModule,
                              ModuleType::EliminationCorrosionModule, ModuleType::EngineModule,
                              ModuleType::RemoveModule, ModuleType::InflatingModule));
    // The cleaning stations stand in their own templates, not the hub's stand-ins.
    std::map<ModuleType, std::string> names;
    // Indexing the map by a type without a row gives an empty name, which fails the comparison
    // below instead of throwing.
    for (const ModuleConfigModel& row : loaded->ModuleConfig->Modules) names[row.Type] = row.Module.Name;
    EXPECT_EQ(names[ModuleType::WashModule], "WashModuleDynamic");
    EXPECT_EQ(names[ModuleType::WashRadiatorModule], "WashRadiatorModuleDynamic");
    EXPECT_EQ(names[ModuleType::WindShieldModule], "WindShieldWashModuleDynamic");
    // Success alone is not enough: a load that returns a configuration but complains on the way
    // fails here.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

// Each row breaks one rule the game depends on; the load fails and names the file (or car template), the field
// and the rule.
TEST_F(GameConfigurationLoad, RejectsEachBrokenRuleNamingFileFieldAndRule) {
    const std::string passenger = "Generation/PassengerCar.json";
    const std::string truck = "Generation/Truck.json";
    // The name SelectChangeModel occurs on two levels: the outer list has a row per car type, and
    // the list inside such a row has one per colour. This returns the first outer row, where most
    // of the edits on looks begin.
    auto look = [](Json& j) -> Json& { return j["Models"]["SelectChangeModel"][0]; };
    // Puts an altered truck into row 3, the Truck's row. The altered templates are built from the
    // truck, so their car type still fits the row and no error about the type gets in the way.
    auto truckTemplate = [](const char* name) {
        return [name](Json& j) { j["EntityCollection"][3]["Entity"] = name; };
    };
    // One broken rule: the file to edit, the change, and the errors the load must then log.
    struct Case {
        std::string file;
        std::function<void(Json&)> edit;
        // Must hold at least one entry, because the first one also labels the case in a failure
        // report.
        std::vector<std::string> errors;  // each after "Resource <file>: " unless it names a car template
    };
    // An edit can break two rules at once. With PuzzleModule as its third entry, the monster
    // truck's set names a station that repairs none of its targets, and it also marks 2 targets
    // where CountBroken is 3, so both errors are listed. Positions carry meaning: removing row 2
    // of EntityCollection takes away MonsterTruck, and removing path 4 takes away SportCar.
    const std::vector<Case> cases = {
        // Broken sets against the car's CountBroken and targets.
        {passenger,
         [](Json& j) { j["Models"]["BrokenItemModel"][0]["BrokenType"].erase(2); },
         {"at /Models/BrokenItemModel/0/BrokenType: marks 2 scanning targets of the car template \"Car_PassengerCar\", "
          "whose CountBroken is 3"}},
        {"Generation/MonsterTruck.json",
         [](Json& j) { j["Models"]["BrokenItemModel"][0]["BrokenType"][2] = "PuzzleModule"; },
         {"at /Models/BrokenItemModel/0/BrokenType/2: no scanning target of the car template \"Car_MonsterTruck\" is "
          "repaired by PuzzleModule",
          "at /Models/BrokenItemModel/0/BrokenType: marks 2 scanning targets of the car template \"Car_MonsterTruck\", "
          "whose CountBroken is 3"}},
        {passenger,
         [](Json& j) { j["Models"]["BrokenItemModel"][0]["BrokenType"][1] = "WashModule"; },
         {"at /Models/BrokenItemModel/0/BrokenType/1: the station WashModule is named twice"}},
        {passenger,
         [](Json& j) { j["Models"]["BrokenItemModel"] = Json::array(); },
         {"at /Models/BrokenItemModel: no broken set to draw from"}},
        // Colours and drivers.
        {truck,
         [](Json& j) { j["Models"]["ColorTypeList"][0]["ColorList"] = Json::array(); },
         {"at /Models/ColorTypeList/0/ColorList: no colour to draw for Truck"}},
        {passenger,
         [&](Json& j) { look(j)["SelectChangeModel"].erase(4); },
         {"at /Models/SelectChangeModel/0/SelectChangeModel: no look of the colour Pink, which PassengerCar can wear"}},
        {passenger,
         [&](Json& j) { look(j)["WashSpriteColor"].erase(0); },
         {"at /Models/SelectChangeModel/0/WashSpriteColor: no windshield-wash body of the colour Yellow, which "
          "PassengerCar can wear"}},
        {passenger,
         [&](Json& j) { look(j)["СolorVariants"].erase(1); },
         {"at /Models/SelectChangeModel/0/СolorVariants: no palette sprites of the palette colour Blue"}},
        {passenger,
         [&](Json& j) { look(j)["EntityType"] = "Minivan"; },
         {"at /Models/SelectChangeModel: no looks of the car type PassengerCar"}},
        {passenger,
         [](Json& j) { j["Models"]["CustomizationSpriteModel"].erase(3); },
         {"at /Models/CustomizationSpriteModel: no body-kit row of the driver Yaga, who can be drawn"}},
        {passenger,
         [](Json& j) { j["Models"]["CharacterType"]["Characters"] = Json::array(); },
         {"at /Models/CharacterType/Characters: no driver to draw from"}},
        {passenger,
         [](Json& j) { j["Models"]["CustomizationSpriteModel"][0]["SpriteModels"][2]["KitType"] = "Bumper_King"; },
         {"at /Models/CustomizationSpriteModel/0/SpriteModels/2: the body-kit piece Bumper_King is named twice"}},
        // Skins the car skeleton lacks.
        {passenger,
         [&](Json& j) { look(j)["SelectChangeModel"][0]["SpineSkinModel"]["Character"]["SelectModels"].erase(4); },
         {"at /Models/SelectChangeModel/0/SelectChangeModel/0/SpineSkinModel/Character: the driver Zmey has no skin "
          "row; it would wear \"User/Blue\", which the car skeleton \"Car_1\" lacks"}},
        {passenger,
         [&](Json& j) { look(j)["SelectChangeModel"][1]["SpineSkinModel"]["Dirt_Window"]["Name"] = "Dirt_Car_1"; },
         {"at /Models/SelectChangeModel/0/SelectChangeModel/1/SpineSkinModel/Dirt_Window: the car skeleton \"Car_1\" "
          "has no skin \"Window/Dirt_Car_1\""}},
        // Names no catalog or enumeration has.
        {passenger,
         [&](Json& j) { look(j)["SelectChangeModel"][0]["DefaultItem"][0]["DefaultSprite"] = "car_passenger_purple"; },
         {"at /Models/SelectChangeModel/0/SelectChangeModel/0/DefaultItem/0/DefaultSprite: no sprite catalog lists the "
          "sprite \"car_passenger_purple\""}},
        {truck,
         [](Json& j) { j["Models"]["ColorTypeList"][0]["ColorList"][0] = "Purple"; },
         {"at /Models/ColorTypeList/0/ColorList/0: \"Purple\" is not a name of EntityColorType"}},
        {truck,
         [](Json& j) { j["Models"].erase("CharacterType"); },
         {"at /Models: the field \"CharacterType\" is missing"}},
        // The tables that tie car types to templates and configurations.
        {"PathResources.json",
         [](Json& j) { j["_pathGenerationModel"].erase(4); },
         {"at /_pathGenerationModel: no path of the car type SportCar"}},
        {"EntityConfig.json",
         [](Json& j) { j["EntityCollection"].erase(2); },
         {"at /EntityCollection: no row of the car type MonsterTruck, which the start button can ask for"}},
        {"EntityConfig.json",
         [](Json& j) { j["EntityCollection"][4]["Entity"] = "Car_Bus"; },
         {"at /EntityCollection/4/Entity: no template is registered under the name \"Car_Bus\""}},
        {"ModuleConfig.json",
         [](Json& j) { j["Modules"] = Json::parse(R"([{"Type": "PaintModule", "Module": "Station_Wash"}])"); },
         {"at /Modules/0/Module: the template \"Station_Wash\" is a WashModule station, not a PaintModule"}},
        {"ModuleConfig.json",
         [](Json& j) { j["Modules"] = Json::parse(R"([{"Type": "PaintModule", "Module": "Paint"}])"); },
         {"at /Modules/0/Module: no template is registered under the name \"Paint\""}},
        // Car templates the dressing, the scanning stage and the hub cannot use.
        {"EntityConfig.json",
         truckTemplate("Car_TooManyBroken"),
         {"Car template \"Car_TooManyBroken\": EScanningBrokenItemListComponent.CountBroken: 12 broken parts asked of "
          "9 scanning targets"}},
        {"EntityConfig.json",
         truckTemplate("Car_TwoWashTargets"),
         {"Car template \"Car_TwoWashTargets\": EScanningBrokenItemListComponent.Parts[9].ModuleType: a second target "
          "repaired by WashModule"}},
        {"EntityConfig.json",
         truckTemplate("Car_NoTargets"),
         {"Car template \"Car_NoTargets\": EScanningBrokenItemListComponent.Parts: the car has no scanning target"}},
        {"EntityConfig.json",
         truckTemplate("Car_NothingBroken"),
         {"Car template \"Car_NothingBroken\": EScanningBrokenItemListComponent.CountBroken: 0; the scanning stage "
          "needs at least one broken part to find"}},
        {"EntityConfig.json",
         truckTemplate("Car_NoBodyKit"),
         {"Car template \"Car_NoBodyKit\": ECustomizationObjectsComponent.CustomizationObjects: no body-kit piece; "
          "the scanning stage's kit fade ends only through one"}},
        {"EntityConfig.json",
         truckTemplate("Car_TwoBumpers"),
         {"Car template \"Car_TwoBumpers\": ECustomizationObjectsComponent.CustomizationObjects: the body-kit piece "
          "Bumper_King is listed twice"}},
        {"EntityConfig.json",
         truckTemplate("Car_WheelsLast"),
         {"Car template \"Car_WheelsLast\": ESelectParentElementComponent.DefaultElement.ChildElements[2]: the "
          "stations "
          "read Wheel_right here, and it holds Radiator",
          "Car template \"Car_WheelsLast\": ESelectParentElementComponent.DefaultElement.ChildElements[3]: the "
          "stations "
          "read Wheel_left here, and it holds Engine"}},
        {"EntityConfig.json",
         truckTemplate("Car_NoSetter"),
         {"Car template \"Car_NoSetter\": ESetterEntityComponent: the dressing needs it, and the car does not "
          "register it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors.front());
        // Restores the files, so the edit of the previous case is gone and each case has one cause
        // of failure.
        CopyConfigurations();
        Edit(c.file, c.edit);
        // Cleared right before the load, so an error of an earlier case cannot satisfy this one.
        log.Clear();
        EXPECT_FALSE(LoadGameConfiguration().has_value());
        std::vector<std::string> expected;
        for (const std::string& error : c.errors) {
            // Errors about a car template name the template and stay as written; the others get
            // the full path of the edited file in front, such as "Resource
            // <folder>/EntityConfig.json: at /EntityCollection: ...".
            expected.push_back(error.starts_with("Car template") ? error : "Resource " + File(c.file) + ": " + error);
        }
        // The load may log further errors that follow from the same edit, so the expected ones
        // need only be among them, in whatever order.
        EXPECT_THAT(log.Texts(LogLevel::Error), IsSupersetOf(expected));
    }
}

TEST_F(GameConfigurationLoad, AStationTemplateOfItsRowsTypeLoadsAndIsFoundByType) {
    // A table with a single row loads, so a station type without a row is not an error at load
    // time; it shows when the type is looked up.
    Edit("ModuleConfig.json",
         [](Json& j) { j["Modules"] = Json::parse(R"([{"Type": "WashModule", "Module": "Station_Wash"}])"); });
    std::optional<GameConfiguration> loaded = LoadGameConfiguration();
    ASSERT_TRUE(loaded.has_value());
    // Drops what the load itself logged, since the check at the end compares the whole log.
    log.Clear();
    EXPECT_EQ(loaded->ModuleConfig->GetModule(static_cast<int>(ModuleType::WashModule))->Name, "Station_Wash");
    // A type without a row gives null, so callers must check the result before they use it.
    EXPECT_EQ(loaded->ModuleConfig->GetModule(static_cast<int>(ModuleType::PaintModule)), nullptr);
    // The successful lookup logs three lines, the station's name between two rulers, and the
    // failed one a single red line. The texts are compared with their colour tags and in the order
    // of the two calls.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"<color=silver>==============================</color>",
                                                     "<color=lime>Module select WashModule</color>",
                                                     "<color=silver>==============================</color>",
                                                     "<color=red>Null module id PaintModule</color>"}));
}

}  // namespace
