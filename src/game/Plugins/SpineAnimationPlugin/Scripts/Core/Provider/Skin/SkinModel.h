#pragma once

#include <string>

namespace game {

// One composed skin: it stands for the skin named Type + "/" + Name in the skeleton data.
struct SkinModel {
    std::string Type;
    std::string Name;
};

}  // namespace game
