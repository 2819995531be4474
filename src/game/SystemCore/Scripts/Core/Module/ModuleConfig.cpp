/*
 * Loads the station rows and answers which template belongs to a station type. Each row is checked
 * at load time by building its template through ProbeTemplate and comparing the root module's Type
 * with the row's. GetModule then only searches the checked rows and logs the outcome.
 */
#include "game/SystemCore/Scripts/Core/Module/ModuleConfig.h"

#include <map>

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "engine/Services/Json.h"
#include "game/SystemCore/Scripts/Core/Generation/ConfigValue.h"
#include "game/SystemCore/Scripts/Core/Generation/TemplateProbe.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"
#include "game/SystemCore/Scripts/Core/Module/AbstractModuleModel.h"

namespace game {

namespace {

void Report(const std::string& text, TypeLog type) {
    LogTools::Log("==============================", TypeLog::Default);
    LogTools::Log(text, type);
}

// Station types by template name: each named template is built once however many rows name it.
using TemplateTypes = std::map<std::string, ModuleType>;

// The type is filled in by the callback, which ProbeTemplate runs before it returns. A root
// without a module is rejected against the row's "Module" field, so the error points at the place
// in the JSON.
ModuleType ReadTemplateType(const ConfigValue& module, const std::string& name) {
    ModuleType type{};
    ProbeTemplate(module.Pointer(), name, [&](engine::GameObject& root) {
        const AbstractModuleModel* station = root.GetComponent<AbstractModuleModel>();
        if (!station) module.Reject("the root of the template \"" + name + "\" has no AbstractModuleModel");
        type = station->Type;
    });
    return type;
}

ModuleConfigModel ReadRow(const ConfigValue& row, TemplateTypes& known) {
    ModuleConfigModel model;
    model.Type = row["Type"].Enum<ModuleType>("ModuleType");
    ConfigValue module = row["Module"];
    model.Module.Name = module.Text();
    auto it = known.find(model.Module.Name);
    // Two rows naming the same template cause one build: the second finds the name in the map. The
    // type comparison below still runs for each row.
    if (it == known.end()) it = known.emplace(model.Module.Name, ReadTemplateType(module, model.Module.Name)).first;
    model.Module.Type = it->second;
    if (model.Module.Type != model.Type) {
        module.Reject("the template \"" + model.Module.Name + "\" is a " + engine::EnumName(model.Module.Type) +
                      " station, not a " + engine::EnumName(model.Type));
    }
    return model;
}

}  // namespace

const ModuleTemplate* ModuleConfig::GetModule(int id) const {
    // Taken before the search because the failure message needs the name too.
    std::string name = engine::EnumName(static_cast<ModuleType>(id));
    for (const ModuleConfigModel& row : Modules) {
        // The first matching row ends the search, so a later row of the same type is not reached.
        if (static_cast<int>(row.Type) != id) continue;
        Report(engine::Format("Module select {0}", name), TypeLog::Success);
        return &row.Module;
    }
    Report(engine::Format("Null module id {0}", name), TypeLog::Error);
    return nullptr;
}

void from_json(const nlohmann::json& j, ModuleConfig& config) {
    // Lives for this one load, so a reload builds the templates again.
    TemplateTypes known;
    config.Modules = ConfigValue(j, "")["Modules"].List<ModuleConfigModel>(
        [&known](const ConfigValue& row) { return ReadRow(row, known); });
}

}  // namespace game
