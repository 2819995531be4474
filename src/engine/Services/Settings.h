#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

// assets/settings.json: the maker's site and store page the game may link to, and an optional language that
// replaces the system's. No secrets belong here: the analytics key comes from the environment or the data folder.
struct Settings {
    std::string makerHost;  // host of the privacy and terms pages
    std::string storeHost;  // host of the store page
    std::string storeId;    // the app's identifier in the store
    std::string language;   // "" to follow the system

    // The hosts Platform::OpenUrl may open.
    std::vector<std::string> AllowedHosts() const;
    // https://<storeHost>/app/<storeId>
    std::string StorePageUrl() const;
};

// makerHost, storeHost and storeId are required, and each must make a link the URL policy opens; language is
// optional.
void from_json(const nlohmann::json& json, Settings& settings);

}  // namespace engine
