#include "engine/Services/Settings.h"

#include "engine/Services/Json.h"

namespace engine {

std::vector<std::string> Settings::AllowedHosts() const {
    return {makerHost, storeHost};
}

std::string Settings::StorePageUrl() const {
    return "https://" + storeHost + "/app/" + storeId;
}

void from_json(const nlohmann::json& json, Settings& settings) {
    json.at("makerHost").get_to(settings.makerHost);
    json.at("storeHost").get_to(settings.storeHost);
    json.at("storeId").get_to(settings.storeId);
    if (auto it = json.find("language"); it != json.end()) it->get_to(settings.language);
}

}  // namespace engine
