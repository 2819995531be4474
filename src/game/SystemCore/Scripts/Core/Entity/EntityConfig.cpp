/*
 * Loads the list of car templates from JSON and picks from it, at random or by type. Loading
 * builds each named template once to learn its real car type and rejects a list that could leave
 * the random draw with nothing to choose. Both lookups return pointers into EntityCollection, so
 * these hold only until the collection changes.
 */
#include "game/SystemCore/Scripts/Core/Entity/EntityConfig.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/Core/Engine.h"
#include "engine/Core/Format.h"
#include "engine/Core/SceneManager.h"
#include "engine/Services/AssetLimits.h"
#include "engine/Services/Json.h"
#include "engine/Services/Random.h"
#include "game/SystemCore/Scripts/Core/Entity/EntityBaseModel.h"
#include "game/SystemCore/Scripts/Core/Log/LogTools.h"

namespace game {

namespace {

constexpr int kAnyType = static_cast<int>(EntitySelectType::None);

// The pointer is the JSON path of the offending value, such as /EntityCollection/2/Type for the
// third row.
[[noreturn]] void Reject(const std::string& pointer, const std::string& rule) {
    throw std::invalid_argument("at " + pointer + ": " + rule);
}

void Report(const std::string& text, TypeLog type) {
    LogTools::Log("==============================", TypeLog::Default);
    LogTools::Log(text, type);
}

// Builds the template under an inactive holder, so none of its callbacks ever runs, and reads the car type of its
// root. The probe is destroyed at the end of the frame.
EntitySelectType ReadTemplateType(const std::string& pointer, const std::string& name) {
    const engine::TemplateBuilder* builder = engine::Templates::Find(name);
    if (!builder) Reject(pointer, "no template is registered under the name \"" + name + "\"");
    engine::Engine& engine = engine::Engine::Current();
    engine::GameObject& holder = engine.CreateGameObject("EntityConfig probe");
    // The holder must be inactive before the template is instantiated under it; otherwise the
    // template's callbacks could run.
    holder.SetActive(false);
    engine::GameObject& root = engine.Instantiate(*builder, &holder.GetTransform());
    const EntityBaseModel* model = root.GetComponent<EntityBaseModel>();
    EntitySelectType type = model ? model->EntityType : EntitySelectType::None;
    // The type has been copied out by now, and destroying before the check below removes the probe
    // even when the model is missing.
    engine.Destroy(holder);
    if (!model) Reject(pointer, "the root of the template \"" + name + "\" has no EntityBaseModel");
    return type;
}

// Car types by template name: each named template is built once however many rows name it.
using TemplateTypes = std::map<std::string, EntitySelectType>;

EConfigModel ReadRow(const nlohmann::json& row, const std::string& pointer, TemplateTypes& known) {
    EConfigModel model;
    std::string type = row.at("Type").get<std::string>();
    auto parsed = engine::TryParseEnum<EntitySelectType>(type);
    if (!parsed) Reject(pointer + "/Type", "\"" + type + "\" is not an EntitySelectType");
    model.Type = *parsed;
    model.Entity.Name = row.at("Entity").get<std::string>();
    // The cache spans the whole load, so ten rows naming one template cost a single build.
    auto it = known.find(model.Entity.Name);
    if (it == known.end()) {
        it = known.emplace(model.Entity.Name, ReadTemplateType(pointer + "/Entity", model.Entity.Name)).first;
    }
    model.Entity.EntityType = it->second;
    return model;
}

}  // namespace

const EntityTemplate* EntityConfig::GetRandomEntity(int id) const {
    std::vector<const EConfigModel*> eligible;
    for (const EConfigModel& row : EntityCollection) {
        // Compares the type read from the template, not the row's own Type. With rows of types
        // PassengerCar, None and None and the id of PassengerCar, two rows are eligible and r is 0
        // or 1. The draw is over rows, so a type listed twice has two chances.
        if (id == kAnyType || static_cast<int>(row.Entity.EntityType) != id) eligible.push_back(&row);
    }
    if (eligible.empty()) {
        Report(
            engine::Format("No entity of another type than {0}", engine::EnumName(static_cast<EntitySelectType>(id))),
            TypeLog::Error);
        return nullptr;
    }
    int r = engine::Random::Range(0, static_cast<int>(eligible.size()));
    return &eligible[r]->Entity;
}

const EntityTemplate* EntityConfig::GetEntity(int id) const {
    for (const EConfigModel& row : EntityCollection) {
        // Here the row's own Type decides, and the first matching row wins.
        if (static_cast<int>(row.Type) != id) continue;
        Report(engine::Format("Entity select {0}", engine::EnumName(row.Type)), TypeLog::Success);
        return &row.Entity;
    }
    Report(engine::Format("Null entity id {0}", engine::EnumName(static_cast<EntitySelectType>(id))), TypeLog::Error);
    return nullptr;
}

void from_json(const nlohmann::json& j, EntityConfig& config) {
    // Cleared first so that loading into a used config replaces its rows. If a later row is
    // rejected, the rows read before it remain.
    config.EntityCollection.clear();
    const nlohmann::json& rows = j.at("EntityCollection");
    if (!rows.is_array()) Reject("/EntityCollection", "expected a list of car templates");
    // Checked before the loop, so an oversized list is refused without building a single template.
    if (rows.size() > engine::AssetLimits::MaxListLength) {
        Reject("/EntityCollection",
               "a list holds at most " + std::to_string(engine::AssetLimits::MaxListLength) + " entries");
    }
    std::set<EntitySelectType> types;
    TemplateTypes known;
    for (size_t i = 0; i < rows.size(); ++i) {
        config.EntityCollection.push_back(ReadRow(rows.at(i), "/EntityCollection/" + std::to_string(i), known));
        // Collects the types the templates really have, since those are what GetRandomEntity
        // excludes by.
        types.insert(config.EntityCollection.back().Entity.EntityType);
    }
    if (config.EntityCollection.empty()) Reject("/EntityCollection", "no car template is listed");
    // With two types present, excluding any one of them still leaves at least one row to draw.
    if (types.size() < 2) {
        Reject("/EntityCollection",
               "the templates are all of one car type; a car of another type than the last could never be drawn");
    }
}

}  // namespace game
