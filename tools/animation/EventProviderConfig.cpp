/*
 * Keeps the names of the event tables in step with their list file. Adding reads the file, appends
 * and saves, whereas GetListDictionary saves the list in memory before reading it back, so callers
 * must load AllEventProviderList first. SettingsConfig must be set before either call.
 */
#include "animation/EventProviderConfig.h"

#include <stdexcept>

#include "animation/LoadJSON.h"
#include "animation/SaveJSON.h"

namespace game {

std::optional<std::filesystem::path> EventProviderConfig::ListFile() const {
    return LoadJSON::PathJson(SettingsConfig.PatchJSON + NameJSON);
}

EventProviderData EventProviderConfig::ReadList() const {
    auto file = ListFile();
    std::optional<EventProviderData> list;
    if (file) list = LoadJSON::LoadFileJSON<EventProviderData>(*file);
    return list.value_or(EventProviderData{});
}

bool EventProviderConfig::AddNewEventProvider(const std::string& name) {
    // Whatever was in memory is replaced by the stored list, so earlier names are kept.
    AllEventProviderList = ReadList();
    AllEventProviderList.Data.push_back(EventProviderList{name});
    auto file = ListFile();
    return file && SaveJSON::SaveFileJSON(AllEventProviderList, *file);
}

std::vector<EventProviderList> EventProviderConfig::GetListDictionary() {
    if (auto file = ListFile()) SaveJSON::SaveFileJSON(AllEventProviderList, *file);
    AllEventProviderList = ReadList();
    return AllEventProviderList.Data;
}

void from_json(const nlohmann::ordered_json& j, EventProviderConfig& config) {
    if (!j.is_object()) throw std::runtime_error("the event table config is a JSON object");
    // An unknown key is an error, so a misspelt member is named in the message.
    for (const auto& [key, value] : j.items()) {
        if (key != "NameJSON") throw std::runtime_error("/" + key + ": not a member of the event table config");
    }
    j.at("NameJSON").get_to(config.NameJSON);
}

}  // namespace game
