/*
 * Holds the texture-compression list and converts it to and from JSON, leaving each entry to the
 * converters of CompressedModel.
 */
#pragma once

#include <vector>

#include "animation/CompressedModel.h"
#include "engine/Services/Json.h"

namespace game {

// The texture-compression list file: {"CompressPlatformModel": [ entry, ... ]}.
struct CompressedJSON {
    std::vector<CompressedModel> CompressPlatformModel;

    bool operator==(const CompressedJSON&) const = default;
};

inline void to_json(nlohmann::ordered_json& j, const CompressedJSON& list) {
    j = nlohmann::ordered_json{{"CompressPlatformModel", list.CompressPlatformModel}};
}

inline void from_json(const nlohmann::ordered_json& j, CompressedJSON& list) {
    // A missing key throws, so such a file is not taken for an empty list.
    j.at("CompressPlatformModel").get_to(list.CompressPlatformModel);
}

}  // namespace game
