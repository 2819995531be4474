/*
 * Checks the rules for wash stations and for the cars washed in them by breaking freshly built
 * templates. Each of the three tests first shows that the intact templates give an empty problem
 * list, then walks a table in which a row damages one thing and names the text the checker must
 * report. The fixture registers the templates and builds everything under a switched-off holder,
 * so the objects are examined as built, not as a running scene. A row passes when its text occurs
 * in one of the reported problems; other problems may stand beside it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Core/SceneManager.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityCProvider.h"
#include "game/SystemCore/Scripts/Core/Entity/Templates/CarTemplates.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/stations/cleaning/CarMicrobeRules.h"
#include "game/stations/cleaning/CarWashLooksRules.h"
#include "game/stations/cleaning/ECreatAirGunItemComponent.h"
#include "game/stations/cleaning/EMicrobeCreatePointComponent.h"
#include "game/stations/cleaning/ERadiatorAnimationComponent.h"
#include "game/stations/cleaning/EWiperAnimationComponent.h"
#include "game/stations/cleaning/SetPositionEntityComponent.h"
#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"
#include "game/stations/cleaning/WashStationRules.h"
#include "game/stations/cleaning/wash/WashModule.h"
#include "game/stations/cleaning/wash/WashStationTemplate.h"
#include "game/stations/cleaning/windshield/WaterWindPistolItemComponent.h"
#include "game/visit/Hose/SubHoseRender.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "support/HeadlessEngine.h"

using namespace engine;
using namespace game;

namespace {

// The helpers reach into a built station without null checks, so a misspelt template, stage or
// component type crashes the test instead of failing an expectation.
class WashRules : public testing_support::HeadlessEngine {
protected:
    // Registration comes first because Build finds templates by name. The holder already exists
    // here, since its member initialiser runs before the constructor's body, and it is switched
    // off before anything is placed under it.
    WashRules() {
        RegisterCarTemplates();
        RegisterWashStationTemplates();
        holder.SetActive(false);
    }
    GameObject& Build(const char* name) { return *Engine().Instantiate(name, &holder.GetTransform()); }
    template <class T>
    static T& Listed(GameObject& station) {
        // The argument asks for inactive objects as well; everything built here lies under the
        // inactive holder. The first match is returned, so this suits component types a station
        // has once.
        return *station.GetComponentInChildren<T>(true);
    }
    template <class T>
    static T& Part(GameObject& station, const char* stage) {
        // Several stages may carry the same component type, as SubWashMicrobeLogicComponent does
        // on Water and Foam, so the stage's child object is looked up by name first.
        return *station.GetTransform().Find(stage)->GetGameObject().GetComponent<T>();
    }
    // Looks for the text anywhere in any problem, because one breakage may bring several lines and
    // some rows give only part of a line. It does not fail on extra problems, and on a miss it
    // prints just the first one found. The failure is not fatal, so the later rows still run.
    static void Expect(const std::vector<std::string>& problems, const std::string& line) {
        bool named = false;
        for (const std::string& p : problems) named = named || p.find(line) != std::string::npos;
        EXPECT_TRUE(named) << (problems.empty() ? "no problem found" : problems.front());
    }

    GameObject& holder = Create("Holder");
};

// Each row breaks one thing a station's steps need in order to end; the rules name the station, the component
// and the rule. The templates as built break none.
TEST_F(WashRules, AStationThatCannotEndAStepIsNamed) {
    // Both forms of the three stations are covered, the fixed-route one and the on-demand one with
    // the Dynamic suffix, because some rules below apply to one form only.
    for (const char* name : {"WashModule", "WashModuleDynamic", "WashRadiatorModule", "WashRadiatorModuleDynamic",
                             "WindShieldWashModule", "WindShieldWashModuleDynamic"}) {
        EXPECT_EQ(CheckWashStation(Build(name)), std::vector<std::string>{}) << name;
    }
    struct Row {
        const char* station;
        std::function<void(GameObject&)> breakIt;
        std::string line;
    };
    // The expected flag can depend on the station: UseCompliteLoad must be off in
    // WashModuleDynamic but on in WashRadiatorModuleDynamic, so a row has to turn it the wrong way
    // for its own station. The share rows use 0 because the allowed range (0, 1] leaves out
    // exactly that end; a share of 1 would be accepted.
    const std::vector<Row> rows = {
        {"WashModuleDynamic", [](GameObject& s) { Listed<ElevatorComponent>(s).UseCompliteUp = false; },
         "WashModuleDynamic: ElevatorComponent.UseCompliteUp: must be on"},
        {"WashModuleDynamic", [](GameObject& s) { Listed<ElevatorComponent>(s).UseCompliteDownUp = false; },
         "WashModuleDynamic: ElevatorComponent.UseCompliteDownUp: must be on"},
        {"WashModuleDynamic", [](GameObject& s) { Listed<ElevatorComponent>(s).UseCompliteLoad = true; },
         "WashModuleDynamic: ElevatorComponent.UseCompliteLoad: must be off"},
        {"WashRadiatorModuleDynamic", [](GameObject& s) { Listed<ElevatorComponent>(s).UseCompliteLoad = false; },
         "WashRadiatorModuleDynamic: ElevatorComponent.UseCompliteLoad: must be on"},
        {"WindShieldWashModule",
         [](GameObject& s) { Part<WaterWindPistolItemComponent>(s, "Water")._persentComplite = 0; },
         "WindShieldWashModule: WaterWindPistolItemComponent._persentComplite: must lie in (0, 1]"},
        {"WashModuleDynamic",
         [](GameObject& s) { Listed<ElevatorComponent>(s)._elevatorAnimationSettingModels.pop_back(); },
         "WashModuleDynamic: ElevatorComponent._elevatorAnimationSettingModels: no Up move"},
        {"WashModuleDynamic",
         [](GameObject& s) {
             // The component is both added to the object and entered in the provider's list, and
             // the expected line is about the list.
             auto& place = s.AddComponent<SetPositionEntityComponent>();
             s.GetComponent<AbstractModuleModel>()->ComponentProvider->Components.emplace_back(&place);
         },
         "WashModuleDynamic: ComponentProvider: the on-demand form lists a SetPositionEntityComponent"},
        {"WashModule",
         [](GameObject& s) {
             // Both ends are set to 0, so the range has neither width nor a positive value.
             Part<BubbleWashPistolItemComponent>(s, "Foam")._bubleScale = {0, 0};
         },
         "WashModule: BubbleWashPistolItemComponent._bubleScale: must be a range above 0"},
        {"WashModule", [](GameObject& s) { Part<BrushItemComponent>(s, "Brush")._soapSprite.clear(); },
         "WashModule: BrushItemComponent._soapSprite: must list pictures"},
        {"WashModule", [](GameObject& s) { Part<BrushItemComponent>(s, "Brush")._percentComplete = 0; },
         "WashModule: BrushItemComponent._percentComplete: must lie in (0, 1]"},
        {"WashModule", [](GameObject& s) { Part<SubWashMicrobeLogicComponent>(s, "Water").IsUsed = false; },
         "SubWashMicrobeLogicComponent must be in use"},
        {"WashModule", [](GameObject& s) { Part<SubWashMicrobeLogicComponent>(s, "Foam")._currentMicrobe = 0; },
         "._currentMicrobe: a part in use must bring out at least one microbe"},
        {"WashModule",
         [](GameObject& s) {
             // The hose part is taken out of the provider's list but stays on the Foam object. The
             // row therefore shows that the rule reads the list and is not satisfied by a
             // component that merely exists.
             auto& parts = Part<SubModuleProvider>(s, "Foam").Components;
             std::erase(parts, WeakRef<AbstractSubModuleComponent>(&Part<SubHoseRender>(s, "Foam")));
         },
         "WashModule: BubbleWashPistolItemComponent._subProvider: lists no"},
        {"WashModule",
         [](GameObject& s) {
             // This relies on the template's order: the entry at index 1 is the
             // MoveAnimationComponent named in the expected line. If the template lists its
             // components differently, another one is removed and the row fails.
             auto& list = s.GetComponent<AbstractModuleModel>()->ComponentProvider->Components;
             list.erase(list.begin() + 1);
         },
         "WashModule: ComponentProvider: the fixed-route form lists no MoveAnimationComponent"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // Every row gets its own copy, so no damage carries over to the next. The earlier copies
        // are not destroyed in the loop and stay under the holder, which is harmless to the result
        // because the checker is given one station.
        GameObject& station = Build(row.station);
        row.breakIt(station);
        Expect(CheckWashStation(station), row.line);
    }
}

// A car whose microbes could leave a water stage waiting for ever, or be registered with the car, is named.
TEST_F(WashRules, ACarsMicrobeSlotsAreChecked) {
    // The intact truck has to pass first; otherwise a row below could find its line without its
    // own breakage.
    EXPECT_EQ(CheckCarMicrobes(Build("Car_Truck")), std::vector<std::string>{});
    struct Row {
        std::function<void(GameObject&, EMicrobeCreatePointComponent&)> breakIt;
        std::string line;
    };
    // Slot numbers in the expected lines count from 0, so MicrobePoint[1] is reported as "slot 1".
    // The row that swaps MicrobeInfo[0] and MicrobeInfo[1] loses no record: both kinds are still
    // there, but the one at the index for Wash is now of another kind.
    const std::vector<Row> rows = {
        {[](GameObject&, EMicrobeCreatePointComponent& m) { m.Info(MicrobeType::WindShield)->MicrobePoint.clear(); },
         "Car_Truck: EMicrobeCreatePointComponent.WindShield: the kind has no slots"},
        {[](GameObject&, EMicrobeCreatePointComponent& m) {
             // The slots are built switched off, and turning on a single one is enough to break
             // the rule.
             m.Info(MicrobeType::Wash)->MicrobePoint[0]->GetGameObject().SetActive(true);
         },
         "Car_Truck: EMicrobeCreatePointComponent.Wash slot 0: is active"},
        {[](GameObject&, EMicrobeCreatePointComponent& m) {
             // A WindShield slot is appended to the Wash list without being moved in the
             // hierarchy, so it still sits under the other kind's view. The expected text leaves
             // out the slot number, which depends on how many Wash slots the template has.
             auto& wash = m.Info(MicrobeType::Wash)->MicrobePoint;
             wash.push_back(m.Info(MicrobeType::WindShield)->MicrobePoint[0]);
         },
         "is not under its view"},
        {[](GameObject&, EMicrobeCreatePointComponent& m) {
             // Zero is the boundary case: a microbe needs some health for a stage to take away.
             m.Info(MicrobeType::Wash)->MicrobePoint[1]->_microbeHealth = 0;
         },
         "Car_Truck: EMicrobeCreatePointComponent.Wash slot 1: has no health to lose"},
        {[](GameObject&, EMicrobeCreatePointComponent& m) { std::swap(m.MicrobeInfo[0], m.MicrobeInfo[1]); },
         "Car_Truck: EMicrobeCreatePointComponent.Wash: no record of this kind at its index"},
        {[](GameObject& car, EMicrobeCreatePointComponent& m) {
             // The microbe itself is unchanged and still in its slot; entering it in the car's own
             // component list is the breach.
             car.GetComponent<EntityCProvider>()->Components.emplace_back(
                 m.Info(MicrobeType::Wash)->MicrobePoint[0].Get());
         },
         "Car_Truck: EntityCProvider lists a microbe; the microbes are not registered"},
        {[](GameObject& car, EMicrobeCreatePointComponent& m) {
             // The reverse of the row before: the component that holds the slots must be in the
             // car's list. It stays on the object, so the checker can still find it and report
             // that the entry is missing.
             std::erase(car.GetComponent<EntityCProvider>()->Components, WeakRef<AbstractEntityComponent>(&m));
         },
         "Car_Truck: EMicrobeCreatePointComponent is not listed in the car's EntityCProvider"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        GameObject& car = Build("Car_Truck");
        // The microbe component is fetched from the fresh car and passed in, because the rows were
        // written before that car existed.
        row.breakIt(car, *car.GetComponent<EMicrobeCreatePointComponent>());
        Expect(CheckCarMicrobes(car), row.line);
    }
}

// A car whose air-gun stage could never end, or whose radiator or wiper finale lacks a part, is named.
TEST_F(WashRules, ACarsRadiatorAndWindShieldLooksAreChecked) {
    // The looks of the radiator and the windshield have a checker of their own, so the truck must
    // pass this one separately from the microbe rules.
    EXPECT_EQ(CheckCarWashLooks(Build("Car_Truck")), std::vector<std::string>{});
    struct Row {
        std::function<void(GameObject&)> breakIt;
        std::string line;
    };
    // The damage differs in size: the air-gun row empties the whole target list, the radiator row
    // removes one picture, and the wiper row clears one reference. The last two expect just the
    // car and the component name, so any problem reported for that component meets them.
    const std::vector<Row> rows = {
        {[](GameObject& car) { car.GetComponent<ECreatAirGunItemComponent>()->ItemPoints.clear(); },
         "Car_Truck: ECreatAirGunItemComponent.ItemPoints: no targets, so the air-gun stage never ends"},
        {[](GameObject& car) { car.GetComponent<ERadiatorAnimationComponent>()->_radiatorSprite.pop_back(); },
         "Car_Truck: ERadiatorAnimationComponent"},
        {[](GameObject& car) { car.GetComponent<EWiperAnimationComponent>()->_wiperLeft = nullptr; },
         "Car_Truck: EWiperAnimationComponent"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // A new truck per row keeps the three kinds of damage apart; with a shared one, the text
        // of an earlier row would still be reported in the later ones.
        GameObject& car = Build("Car_Truck");
        row.breakIt(car);
        Expect(CheckCarWashLooks(car), row.line);
    }
}

}  // namespace
