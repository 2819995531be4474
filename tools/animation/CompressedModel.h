/*
 * Defines one texture-compression entry and its JSON conversion in both directions.
 */
#pragma once

#include <string>

#include "engine/Services/Json.h"

namespace game {

// One texture-compression entry of the plugin's settings, for the asset at Path. In JSON every member is
// required; the members are written in declaration order.
struct CompressedModel {
    std::string Path;
    int TextureFormatIOS = 0;
    int TextureFormatAndroid = 0;
    int CompressionQualityIOS = 0;
    int CompressionQualityAndroid = 0;
    int MaxSize = 0;
    bool Use = false;

    bool operator==(const CompressedModel&) const = default;
};

// An ordered_json keeps insertion order, so the order of this list is the order in the file. A new
// member has to be added here and in from_json under the same key.
inline void to_json(nlohmann::ordered_json& j, const CompressedModel& m) {
    j = nlohmann::ordered_json{{"Path", m.Path},
                               {"TextureFormatIOS", m.TextureFormatIOS},
                               {"TextureFormatAndroid", m.TextureFormatAndroid},
                               {"CompressionQualityIOS", m.CompressionQualityIOS},
                               {"CompressionQualityAndroid", m.CompressionQualityAndroid},
                               {"MaxSize", m.MaxSize},
                               {"Use", m.Use}};
}

// Since at() throws on a missing key, an entry without MaxSize fails even though the struct has a
// default for it. Keys not named here are ignored.
inline void from_json(const nlohmann::ordered_json& j, CompressedModel& m) {
    j.at("Path").get_to(m.Path);
    j.at("TextureFormatIOS").get_to(m.TextureFormatIOS);
    j.at("TextureFormatAndroid").get_to(m.TextureFormatAndroid);
    j.at("CompressionQualityIOS").get_to(m.CompressionQualityIOS);
    j.at("CompressionQualityAndroid").get_to(m.CompressionQualityAndroid);
    j.at("MaxSize").get_to(m.MaxSize);
    j.at("Use").get_to(m.Use);
}

}  // namespace game
