/*
 * Inspects a built wheel-inflation station and reports each broken rule as a line of text, without
 * running the station. The check reaches the component registry through the module, looks up the
 * required entries by exact type and gathers the messages in one list, so several breaches show up
 * in a single pass. Only a missing registry ends it early, because the later lookups all read from
 * it. The template name check stands apart and looks at nothing but the configured name.
 */
#include "game/stations/mechanical/inflation/InflationStationRules.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/TypeRegistry.h"
#include "game/SystemCore/Scripts/Core/Module/ModuleComponentProvider.h"
#include "game/SystemCore/Scripts/Core/Module/SubModuleProvider.h"
#include "game/stations/mechanical/inflation/InflatingWheelModuleDynamic.h"
#include "game/stations/mechanical/inflation/NippleDockingComponent.h"
#include "game/stations/mechanical/inflation/TutorInflantingWheelComponent.h"
#include "game/stations/mechanical/wheel/SubBGFadeComponent.h"
#include "game/visit/Lift/ElevatorComponent.h"

namespace game {

namespace {

// The first entry of exactly T in a component or part list, read without initialising anything.
template <class T, class List>
T* Listed(const List& list) {
    for (const auto& ref : list) {
        auto* entry = ref.Get();
        // Types must match exactly, so an entry of a class derived from T is passed over.
        if (entry && engine::ExactType(*entry) == typeid(T)) return static_cast<T*>(entry);
    }
    return nullptr;
}

void CheckLift(const ElevatorComponent* lift, const std::string& at, std::vector<std::string>& problems) {
    if (!lift) {
        problems.push_back(at + ": lists no ElevatorComponent");
        return;
    }
    std::string where = at + ": ElevatorComponent";
    if (!lift->UseCompliteDownUp) problems.push_back(where + ".UseCompliteDownUp: must be on (it ends step 1)");
    // Comparing the two switches catches both wrong settings: both on would end the last step
    // twice, both off would not end it here at all. On with off passes, in either order.
    if (lift->UseCompliteUp == lift->UseCompliteLoad) {
        problems.push_back(where + ".UseCompliteUp, UseCompliteLoad: exactly one must be on (the last step ends once)");
    }
}

}  // namespace

std::vector<std::string> CheckInflationStation(engine::GameObject& station) {
    std::vector<std::string> problems;
    std::string at = station.Path();
    auto* module = station.GetComponent<InflatingWheelModuleDynamic>();
    ModuleComponentProvider* components = module ? module->ComponentProvider.Get() : nullptr;
    if (!components) {
        problems.push_back(at + ": carries no InflatingWheelModuleDynamic with a component registry");
        return problems;
    }
    CheckLift(Listed<ElevatorComponent>(components->Components), at, problems);
    auto* docking = Listed<NippleDockingComponent>(components->Components);
    // Null both when the step is absent and when its provider is unset; the branches below tell
    // these apart, so an absent step gives one message and not two.
    SubModuleProvider* parts = docking ? docking->_subProvider.Get() : nullptr;
    if (!docking) {
        problems.push_back(at + ": lists no NippleDockingComponent");
    } else if (!parts || !Listed<SubBGFadeComponent>(parts->Components)) {
        problems.push_back(at + ": NippleDockingComponent._subProvider: lists no SubBGFadeComponent");
    }
    if (!Listed<TutorInflantingWheelComponent>(components->Components))
        problems.push_back(at + ": lists no TutorInflantingWheelComponent");
    return problems;
}

std::string CheckInflationTemplateName(const std::string& name) {
    if (name != "InflatingWheelModule") return {};
    return "the template \"InflatingWheelModule\" runs the engine repair; InflatingModule is served by "
           "\"InflatingWheelModuleDynamic\"";
}

}  // namespace game
