#pragma once

#include <vector>

#include "animation/EventProviderList.h"
#include "engine/Services/Json.h"

namespace game {

// The list file of event tables created so far: {"Data": [ {"Name": "..."}, ... ]}.
struct EventProviderData {
    std::vector<EventProviderList> Data;

    bool operator==(const EventProviderData&) const = default;
};

inline void to_json(nlohmann::ordered_json& j, const EventProviderData& list) {
    j = nlohmann::ordered_json{{"Data", list.Data}};
}

inline void from_json(const nlohmann::ordered_json& j, EventProviderData& list) {
    j.at("Data").get_to(list.Data);
}

}  // namespace game
