#pragma once

#include <string>

#include "engine/Services/Json.h"

namespace game {

// One entry of the list of event tables created so far: {"Name": "..."}.
struct EventProviderList {
    std::string Name;

    bool operator==(const EventProviderList&) const = default;
};

inline void to_json(nlohmann::ordered_json& j, const EventProviderList& entry) {
    j = nlohmann::ordered_json{{"Name", entry.Name}};
}

inline void from_json(const nlohmann::ordered_json& j, EventProviderList& entry) {
    j.at("Name").get_to(entry.Name);
}

}  // namespace game
