#include "game/stations/cleaning/WashStationRules.h"

#include <typeindex>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/cleaning/SetPositionEntityComponent.h"
#include "game/stations/cleaning/SubWashMicrobeLogicComponent.h"
#include "game/stations/cleaning/WashStationModule.h"
#include "game/stations/cleaning/wash/BrushItemComponent.h"
#include "game/stations/cleaning/wash/BubbleWashPistolItemComponent.h"
#include "game/stations/cleaning/wash/WaterWashPistolItemComponent.h"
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
    std::type_index stage;
    // Listed in its part registry.
    Types parts;
    // In use: their callbacks end the stage's step.
    Types used;
    bool countsHits;
};

const std::vector<StageRule>& StageRules() {
    using T = std::type_index;
    static const std::vector<StageRule> rules = {
        {typeid(BubbleWashPistolItemComponent),
         {T(typeid(SubPistolDragComponent)), T(typeid(SubBubblePistolComponent)), T(typeid(SubHoseRender)),
          T(typeid(SubPistolPulsarComponent)), T(typeid(SubBubbleEffectComponent)),
          T(typeid(SubWashMicrobeLogicComponent))},
         {T(typeid(SubBubblePistolComponent))},
         true},
        {typeid(BrushItemComponent),
         {T(typeid(SubBrushDragComponent)), T(typeid(SubBrushComponent)), T(typeid(SubBrushRotateComponent)),
          T(typeid(SubBrushEffectComponent)), T(typeid(SubBrushPulsarComponent)),
          T(typeid(SubWashMicrobeLogicComponent))},
         {T(typeid(SubBrushComponent))},
         true},
        {typeid(WaterWashPistolItemComponent),
         {T(typeid(SubPistolDragComponent)), T(typeid(SubWaterPistolComponent)), T(typeid(SubWaterLineComponent)),
          T(typeid(SubWaterEffectComponent)), T(typeid(SubWaterPistolPulsarComponent)),
          T(typeid(SubWashMicrobeLogicComponent))},
         {T(typeid(SubWaterPistolComponent)), T(typeid(SubWashMicrobeLogicComponent))},
         false},
    };
    return rules;
}

// A class's name without its namespace, as the lines name the components.
std::string NameOf(std::type_index type) {
    std::string name = engine::TypeName(type);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

const AbstractSubModuleComponent* PartOf(const SubModuleProvider* provider, std::type_index type) {
    if (!provider) return nullptr;
    for (const auto& ref : provider->Components) {
        if (const AbstractSubModuleComponent* part = ref.Get(); part && engine::ExactType(*part) == type) return part;
    }
    return nullptr;
}

struct Checker {
    std::string station;
    std::vector<std::string> problems;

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
            if (part && !part->IsUsed) Problem(name + "._subProvider", NameOf(type) + " must be in use");
        }
        if (rule.countsHits && !(stage._percentComplete > 0 && stage._percentComplete <= 1)) {
            Problem(name + "._percentComplete", "must lie in (0, 1]");
        }
    }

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
        for (const engine::Sprite* sprite : sprites) drawn = drawn && sprite;
        if (!drawn) Problem(where, "must list pictures, none of them missing");
    }

    void Stage(const WashStageComponent& stage) {
        for (const StageRule& rule : StageRules()) {
            if (engine::ExactType(stage) == rule.stage) Parts(stage, rule);
        }
        Microbes(stage);
        if (auto* foam = dynamic_cast<const BubbleWashPistolItemComponent*>(&stage)) {
            if (!(foam->_bubleScale.x > 0 && foam->_bubleScale.y >= foam->_bubleScale.x)) {
                Problem("BubbleWashPistolItemComponent._bubleScale", "must be a range above 0");
            }
            Sprites("BubbleWashPistolItemComponent._bubbleSprite", foam->_bubbleSprite);
        }
        if (auto* brush = dynamic_cast<const BrushItemComponent*>(&stage)) {
            Sprites("BrushItemComponent._bubbleSprite", brush->_bubbleSprite);
            Sprites("BrushItemComponent._soapSprite", brush->_soapSprite);
        }
        if (auto* water = dynamic_cast<const WaterWashPistolItemComponent*>(&stage)) {
            Sprites("WaterWashPistolItemComponent._foamSprite", water->_foamSprite);
        }
    }

    void Lift(const ElevatorComponent* lift) {
        if (!lift) {
            Problem("ComponentProvider", "the on-demand form lists no ElevatorComponent");
            return;
        }
        for (ElevatorMoveType move : {ElevatorMoveType::DownUp, ElevatorMoveType::Up}) {
            bool found = false;
            for (const auto& s : lift->_elevatorAnimationSettingModels) found = found || s.Type == move;
            if (!found)
                Problem("ElevatorComponent._elevatorAnimationSettingModels", "no " + engine::EnumName(move) + " move");
        }
        if (!lift->UseCompliteDownUp)
            Problem("ElevatorComponent.UseCompliteDownUp", "must be on, or step 0 never ends");
        if (!lift->UseCompliteUp) Problem("ElevatorComponent.UseCompliteUp", "must be on, or the last step never ends");
        if (lift->UseCompliteLoad) {
            Problem("ElevatorComponent.UseCompliteLoad",
                    "must be off, or the Up move's curtain ends the last step twice");
        }
    }

    void Form(const WashStationModule& module, const std::vector<const AbstractModuleComponent*>& components) {
        const ElevatorComponent* lift = nullptr;
        bool moveIn = false, placement = false;
        for (const AbstractModuleComponent* component : components) {
            if (auto* found = dynamic_cast<const ElevatorComponent*>(component)) lift = found;
            moveIn = moveIn || dynamic_cast<const MoveAnimationComponent*>(component);
            placement = placement || dynamic_cast<const SetPositionEntityComponent*>(component);
        }
        if (module.Form() == WashStationForm::FixedRoute) {
            if (!moveIn) Problem("ComponentProvider", "the fixed-route form lists no MoveAnimationComponent");
            return;
        }
        if (placement) {
            Problem("ComponentProvider",
                    "the on-demand form lists a SetPositionEntityComponent, which moves the car off its lift");
        }
        Lift(lift);
    }
};

}  // namespace

std::vector<std::string> CheckWashStation(engine::GameObject& station) {
    Checker checker{station.Name(), {}};
    auto* module = station.GetComponent<WashStationModule>();
    ModuleComponentProvider* registry = module ? module->ComponentProvider.Get() : nullptr;
    if (!module || !registry) {
        checker.Problem("WashStationModule", "the root has no wash station module with a component registry");
        return checker.problems;
    }
    std::vector<const AbstractModuleComponent*> components;
    for (size_t i = 0; i < registry->Components.size(); ++i) {
        const AbstractModuleComponent* component = registry->Components[i].Get();
        if (!component) checker.Problem("ComponentProvider.Components[" + std::to_string(i) + "]", "is missing");
        if (!component) continue;
        components.push_back(component);
        if (auto* stage = dynamic_cast<const WashStageComponent*>(component)) checker.Stage(*stage);
    }
    checker.Form(*module, components);
    return checker.problems;
}

}  // namespace game
