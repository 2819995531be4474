#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "animation/EventProviderData.h"
#include "animation/EventProviderList.h"
#include "animation/SettingsPluginSpine.h"
#include "engine/Services/Json.h"

namespace game {

// The names of the event tables created so far, kept in the list file SettingsConfig.PatchJSON + NameJSON +
// ".json" under the persistent data folder. A missing list file reads as an empty list, so the first use
// creates it.
class EventProviderConfig {
public:
    std::string NameJSON;
    SettingsPluginSpine SettingsConfig;
    EventProviderData AllEventProviderList;

    // Reads the list file, appends {Name = name} and writes the list back; false when it could not be written.
    bool AddNewEventProvider(const std::string& name);
    // Writes the list in memory to the list file, reads the file back into it and returns its entries.
    std::vector<EventProviderList> GetListDictionary();

private:
    std::optional<std::filesystem::path> ListFile() const;
    EventProviderData ReadList() const;
};

// Reads the config asset: {"NameJSON": "..."}, the member required. SettingsConfig is a separate asset that the
// caller sets.
void from_json(const nlohmann::ordered_json& j, EventProviderConfig& config);

}  // namespace game
