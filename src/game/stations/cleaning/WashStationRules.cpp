/*
 * Checks a wash station template against a fixed set of rules and returns each breach as one line
 * of text. CheckWashStation walks the module's component list, hands every wash stage to a
 * Checker, then judges the list as a whole in Form. A stage's parts are looked up by exact type in
 * the StageRules table; its microbes, pictures and number ranges are tested whether or not the
 * table knows it. The checks append to one shared problem list and carry on, so a single run can
 * report several breaches, in list order with the station's form last.
 */
#include "game/stations/cleaning/WashStationRules.h"

#include <typeindex>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/cleaning/FoamPistolStage.h"
#include "game/stations/cleaning/SetPositionEntityComponent.h"
#include "game/stations/cleaning/SubRadiatorDirtSpawnComponent.h"
#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"
#include "game/stations/cleaning/SubWindDirtSpawnComponent.h"
#include "game/stations/cleaning/SubWindMicrobeLogicComponent.h"
#include "game/stations/cleaning/SubWiperFinalComponent.h"
#include "game/stations/cleaning/WashStationModule.h"
#include "game/stations/cleaning/radiator/RadiatorWashModule.h"
#include "game/stations/cleaning/wash/BodyWashModule.h"
#include "game/stations/cleaning/wash/BrushItemComponent.h"
#include "game/stations/cleaning/wash/BubbleWashPistolItemComponent.h"
#include "game/stations/cleaning/wash/WaterWashPistolItemComponent.h"
#include "game/stations/cleaning/windshield/WindShieldStationModule.h"
#include "game/stations/tools/SubAirGunPistolComponent.h"
#include "game/stations/tools/SubBrushComponent.h"
#include "game/stations/tools/SubBrushDragComponent.h"
#include "game/stations/tools/SubBrushEffectComponent.h"
#include "game/stations/tools/SubBrushPulsarComponent.h"
#include "game/stations/tools/SubBrushRotateComponent.h"
#include "game/stations/tools/SubBubbleEffectComponent.h"
#include "game/stations/tools/SubBubblePistolComponent.h"
#include "game/stations/tools/SubPistolDragComponent.h"
#include "game/stations/tools/SubPistolPulsarComponent.h"
#include "game/stations/tools/SubWaterEffectComponent.h"
#include "game/stations/tools/SubWaterLineComponent.h"
#include "game/stations/tools/SubWaterPistolComponent.h"
#include "game/stations/tools/SubWaterPistolPulsarComponent.h"
#include "game/visit/Hose/SubHoseRender.h"
#include "game/visit/Lift/ElevatorComponent.h"
#include "game/visit/Move/MoveAnimationComponent.h"

namespace game {

namespace {

using Types = std::vector<std::type_index>;

// What one kind of stage needs of its parts.
struct StageRule {
    // Compared with the stage's exact type, so a class derived from a listed stage does not
    // inherit its rule.
    std::type_index stage;
    // Listed in its part registry.
    Types parts;
    // In use: their callbacks end the stage's step.
    Types used;
    // When true, the stage's _percentComplete must lie in (0, 1]. It is false for the body water
    // stage, which ends on its microbes, and for the windshield water stage, whose own
    // _persentComplite is tested in Looks.
    bool countsHits;
};

// The parts every pistol-type stage and every water stage lists.
Types PistolParts(std::type_index pistol) {
    using T = std::type_index;
    return {T(typeid(SubPistolDragComponent)), pistol, T(typeid(SubHoseRender)), T(typeid(SubPistolPulsarComponent)),
            T(typeid(SubBubbleEffectComponent))};
}

Types WaterParts() {
    using T = std::type_index;
    return {T(typeid(SubPistolDragComponent)), T(typeid(SubWaterPistolComponent)), T(typeid(SubWaterLineComponent)),
            T(typeid(SubWaterEffectComponent)), T(typeid(SubWaterPistolPulsarComponent))};
}

// Takes the list by value and returns the grown copy, so a rule can extend PistolParts or
// WaterParts in place. With(WaterParts(), {radiatorDirt}) gives the five water parts followed by
// the dirt part.
Types With(Types parts, std::initializer_list<std::type_index> more) {
    parts.insert(parts.end(), more);
    return parts;
}

const std::vector<StageRule>& StageRules() {
    using T = std::type_index;
    const T foamPistol = typeid(SubBubblePistolComponent);
    const T airGun = typeid(SubAirGunPistolComponent);
    const T waterPistol = typeid(SubWaterPistolComponent);
    const T washMicrobes = typeid(SubWashMicrobeLogicComponent);
    const T windMicrobes = typeid(SubWindMicrobeLogicComponent);
    const T windDirt = typeid(SubWindDirtSpawnComponent);
    const T radiatorDirt = typeid(SubRadiatorDirtSpawnComponent);
    // Built once, on the first call, and shared by later ones. Every type in a rule's third list
    // must also stand in its second, because Parts reports a missing part only from the second.
    // The body foam rule, for example, expands to six parts, of which only the foam pistol has to
    // be in use.
    static const std::vector<StageRule> rules = {
        {typeid(BubbleWashPistolItemComponent), With(PistolParts(foamPistol), {washMicrobes}), {foamPistol}, true},
        {typeid(BrushItemComponent),
         {T(typeid(SubBrushDragComponent)), T(typeid(SubBrushComponent)), T(typeid(SubBrushRotateComponent)),
          T(typeid(SubBrushEffectComponent)), T(typeid(SubBrushPulsarComponent)), washMicrobes},
         {T(typeid(SubBrushComponent))},
         true},
        {typeid(WaterWashPistolItemComponent), With(WaterParts(), {washMicrobes}), {waterPistol, washMicrobes}, false},
        {typeid(CompressedAirGunComponent), With(PistolParts(airGun), {radiatorDirt}), {airGun}, true},
        {typeid(BubbleRadiatorPistolItemComponent), PistolParts(foamPistol), {foamPistol}, true},
        {typeid(WaterRadiatorPistolItemComponent), With(WaterParts(), {radiatorDirt}), {waterPistol}, true},
        {typeid(BubbleWindPistolItemComponent),
         With(PistolParts(foamPistol), {windMicrobes, windDirt}),
         {foamPistol},
         true},
        {typeid(WaterWindPistolItemComponent),
         With(WaterParts(), {windMicrobes, windDirt, T(typeid(SubWiperFinalComponent))}),
         {waterPistol},
         false},
    };
    return rules;
}

// A class's name without its namespace, as the lines name the components.
std::string NameOf(std::type_index type) {
    std::string name = engine::TypeName(type);
    // Cuts after the last "::", so "game::BrushItemComponent" (found at 4, cut at 6) becomes
    // "BrushItemComponent". A name without "::" comes back whole.
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Finds a stage's part by exact type, so a derived part does not stand in for its base. A null
// provider gives null for any type, which makes Parts report every part of the rule as missing.
// Empty references are passed over, and of two parts of one type the first decides.
const AbstractSubModuleComponent* PartOf(const SubModuleProvider* provider, std::type_index type) {
    if (!provider) return nullptr;
    for (const auto& ref : provider->Components) {
        if (const AbstractSubModuleComponent* part = ref.Get(); part && engine::ExactType(*part) == type) return part;
    }
    return nullptr;
}

// Collects the breaches of one station. Its methods never stop the run at a breach; they return
// early only where nothing is left to examine.
struct Checker {
    std::string station;
    std::vector<std::string> problems;

    // Builds a line such as "Wash: BrushItemComponent._subProvider: lists no SubBrushComponent"
    // for a station named "Wash".
    void Problem(const std::string& where, const std::string& rule) {
        problems.push_back(station + ": " + where + ": " + rule);
    }

    void Parts(const WashStageComponent& stage, const StageRule& rule) {
        std::string name = NameOf(rule.stage);
        const SubModuleProvider* provider = stage._subProvider.Get();
        for (std::type_index type : rule.parts) {
            if (!PartOf(provider, type)) Problem(name + "._subProvider", "lists no " + NameOf(type));
        }
        for (std::type_index type : rule.used) {
            const AbstractSubModuleComponent* part = PartOf(provider, type);
            // A part that is not listed was already reported by the loop above, so the null test
            // avoids a second line about it as well as a null read.
            if (part && !part->IsUsed) Problem(name + "._subProvider", NameOf(type) + " must be in use");
        }
        if (rule.countsHits) Share(name + "._percentComplete", stage._percentComplete);
    }

    // Runs for stages without a table rule too. A stage with no provider is passed over quietly
    // here, since Parts reports the absent parts of the stages it knows. The cast accepts any
    // class derived from MicrobeLogicBase, unlike the exact match in PartOf, and a part out of use
    // may keep a count of 0.
    void Microbes(const WashStageComponent& stage) {
        const SubModuleProvider* provider = stage._subProvider.Get();
        if (!provider) return;
        for (const auto& ref : provider->Components) {
            auto* microbes = dynamic_cast<const MicrobeLogicBase*>(ref.Get());
            if (microbes && microbes->IsUsed && microbes->_currentMicrobe < 1) {
                Problem(
                    NameOf(engine::ExactType(stage)) + "." + NameOf(engine::ExactType(*microbes)) + "._currentMicrobe",
                    "a part in use must bring out at least one microbe");
            }
        }
    }

    // The stages draw their targets' pictures from these lists.
    void Sprites(const std::string& where, const std::vector<const engine::Sprite*>& sprites) {
        bool drawn = !sprites.empty();
        // Once false, drawn stays false, so a list with several missing pictures still yields one
        // line. A list of {picture, null, picture} fails just as an empty one does.
        for (const engine::Sprite* sprite : sprites) drawn = drawn && sprite;
        if (!drawn) Problem(where, "must list pictures, none of them missing");
    }

    void Share(const std::string& where, float share) {
        // Written as a negated range so that NaN, which fails every comparison, is reported too;
        // testing for share <= 0 or share > 1 would let it through. 0 is a breach and 1 is
        // allowed.
        if (!(share > 0 && share <= 1)) Problem(where, "must lie in (0, 1]");
    }

    // Matches by dynamic_cast, so a test on a base such as FoamPistolStage covers every stage
    // derived from it, including ones the table does not list. The tests are independent of each
    // other, not alternatives.
    void Looks(const WashStageComponent& stage) {
        std::string name = NameOf(engine::ExactType(stage));
        if (auto* foam = dynamic_cast<const FoamPistolStage*>(&stage)) {
            // x is the low end and y the high end. Equal ends pass, while {0, 1} fails for its low
            // end and {0.5, 0.4} for its order.
            if (!(foam->_bubleScale.x > 0 && foam->_bubleScale.y >= foam->_bubleScale.x)) {
                Problem(name + "._bubleScale", "must be a range above 0");
            }
            Sprites(name + "._bubbleSprite", foam->_bubbleSprite);
        }
        if (auto* brush = dynamic_cast<const BrushItemComponent*>(&stage)) {
            Sprites(name + "._bubbleSprite", brush->_bubbleSprite);
            Sprites(name + "._soapSprite", brush->_soapSprite);
        }
        if (auto* water = dynamic_cast<const WaterWashPistolItemComponent*>(&stage)) {
            Sprites(name + "._foamSprite", water->_foamSprite);
        }
        if (auto* water = dynamic_cast<const WaterRadiatorPistolItemComponent*>(&stage)) {
            Sprites(name + "._foamSprite", water->_foamSprite);
        }
        if (auto* water = dynamic_cast<const WaterWindPistolItemComponent*>(&stage)) {
            Sprites(name + "._bubbleSprite", water->_bubbleSprite);
            Share(name + "._persentComplite", water->_persentComplite);
        }
    }

    void Stage(const WashStageComponent& stage) {
        // A stage type that no rule names gets no parts check and no message, so a new stage class
        // needs its own entry in StageRules. The table's stage types are all different, so at most
        // one rule applies.
        for (const StageRule& rule : StageRules()) {
            if (engine::ExactType(stage) == rule.stage) Parts(stage, rule);
        }
        Microbes(stage);
        Looks(stage);
    }

    static bool HasMove(const ElevatorComponent& lift, ElevatorMoveType move) {
        for (const auto& s : lift._elevatorAnimationSettingModels) {
            if (s.Type == move) return true;
        }
        return false;
    }

    // The body wash's lift brings the car down and raises it; the close-up washes' lift only shows the curtain.
    void Lift(const ElevatorComponent* lift, bool closeUp) {
        // The return matters: everything below reads the lift.
        if (!lift) {
            Problem("ComponentProvider", "the on-demand form lists no ElevatorComponent");
            return;
        }
        // A close-up lift needs only the curtain's end, so it leaves before the move checks and is
        // not asked for DownUp or Up.
        if (closeUp) {
            if (!lift->UseCompliteLoad)
                Problem("ElevatorComponent.UseCompliteLoad", "must be on, or the last step never ends");
            return;
        }
        // Each move is reported on its own, so a lift with neither gives two lines.
        for (ElevatorMoveType move : {ElevatorMoveType::DownUp, ElevatorMoveType::Up}) {
            if (!HasMove(*lift, move))
                Problem("ElevatorComponent._elevatorAnimationSettingModels", "no " + engine::EnumName(move) + " move");
        }
        if (!lift->UseCompliteDownUp)
            Problem("ElevatorComponent.UseCompliteDownUp", "must be on, or step 0 never ends");
        if (!lift->UseCompliteUp) Problem("ElevatorComponent.UseCompliteUp", "must be on, or the last step never ends");
        // The reverse of the close-up rule: the same switch that must be on there must be off
        // here, because the body wash's last step already ends with the Up move.
        if (lift->UseCompliteLoad) {
            Problem("ElevatorComponent.UseCompliteLoad",
                    "must be off, or the Up move's curtain ends the last step twice");
        }
    }

    // Judges what depends on the whole list, so it must run after all components have been
    // collected. What it demands depends on the module's form and on whether the module is the
    // body wash.
    void Form(const WashStationModule& module, const std::vector<const AbstractModuleComponent*>& components) {
        const ElevatorComponent* lift = nullptr;
        bool moveIn = false, placement = false;
        for (const AbstractModuleComponent* component : components) {
            // If several lifts are listed, the last one is the one checked.
            if (auto* found = dynamic_cast<const ElevatorComponent*>(component)) lift = found;
            moveIn = moveIn || dynamic_cast<const MoveAnimationComponent*>(component);
            placement = placement || dynamic_cast<const SetPositionEntityComponent*>(component);
        }
        bool body = dynamic_cast<const BodyWashModule*>(&module);
        // The fixed route needs no lift, and its radiator and windshield washes have nothing more
        // to check here.
        if (module.Form() == WashStationForm::FixedRoute) {
            if (body && !moveIn) Problem("ComponentProvider", "the fixed-route form lists no MoveAnimationComponent");
            return;
        }
        if (body && placement) {
            Problem("ComponentProvider",
                    "the on-demand form lists a SetPositionEntityComponent, which moves the car off its lift");
        }
        // Any on-demand module that is not a BodyWashModule is held to the close-up rules.
        Lift(lift, !body);
    }
};

}  // namespace

std::vector<std::string> CheckWashStation(engine::GameObject& station) {
    Checker checker{station.Name(), {}};
    auto* module = station.GetComponent<WashStationModule>();
    ModuleComponentProvider* registry = module ? module->ComponentProvider.Get() : nullptr;
    // Without a module or its registry there is no list to walk, so this single problem is the
    // whole result.
    if (!module || !registry) {
        checker.Problem("WashStationModule", "the root has no wash station module with a component registry");
        return checker.problems;
    }
    std::vector<const AbstractModuleComponent*> components;
    // Counts by index so that a missing entry can be named by its place, as in
    // "ComponentProvider.Components[2]".
    for (size_t i = 0; i < registry->Components.size(); ++i) {
        const AbstractModuleComponent* component = registry->Components[i].Get();
        if (!component) checker.Problem("ComponentProvider.Components[" + std::to_string(i) + "]", "is missing");
        if (!component) continue;
        components.push_back(component);
        if (auto* stage = dynamic_cast<const WashStageComponent*>(component)) checker.Stage(*stage);
    }
    // Runs even when the list is empty, so an on-demand station without components is still told
    // that its lift is absent.
    checker.Form(*module, components);
    return checker.problems;
}

}  // namespace game
