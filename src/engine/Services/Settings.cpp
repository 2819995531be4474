/*
 * Reads the settings record from JSON and builds the store link and host list from it. Loading
 * fails by exception when a required field is absent or a link made from the fields would be
 * refused.
 */
#include "engine/Services/Settings.h"

#include <stdexcept>

#include "engine/Services/Json.h"
#include "engine/Services/UrlPolicy.h"

namespace engine {

std::vector<std::string> Settings::AllowedHosts() const {
    return {makerHost, storeHost};
}

std::string Settings::StorePageUrl() const {
    return "https://" + storeHost + "/app/" + storeId;
}

namespace {

// A link that the URL policy would refuse at the tap is refused here, when the file is read, naming the field.
void CheckLink(const char* field, const std::string& url, const std::vector<std::string>& hosts) {
    if (auto refused = UrlPolicy::Check(url, hosts)) {
        throw std::invalid_argument(std::string("at /") + field + ": the link " + UrlPolicy::Printable(url) +
                                    " cannot be opened: " + *refused);
    }
}

}  // namespace

void from_json(const nlohmann::json& json, Settings& settings) {
    json.at("makerHost").get_to(settings.makerHost);
    json.at("storeHost").get_to(settings.storeHost);
    json.at("storeId").get_to(settings.storeId);
    // An absent language leaves the member as it was; one of the wrong type throws.
    if (auto it = json.find("language"); it != json.end()) it->get_to(settings.language);
    // The checks come after all the reads because the host list needs both hosts. Each host is
    // checked against a list holding itself, so it must be a bare name: "example.com:80" is
    // refused, since the policy compares only "example.com".
    CheckLink("makerHost", "https://" + settings.makerHost + "/", settings.AllowedHosts());
    CheckLink("storeHost", "https://" + settings.storeHost + "/", settings.AllowedHosts());
    CheckLink("storeId", settings.StorePageUrl(), settings.AllowedHosts());
}

}  // namespace engine
