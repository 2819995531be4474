#pragma once

#include <string>

#include "engine/Core/Color.h"

namespace engine {

// A drawing slot's setup: its bone, the attachment it shows (looked up by name in the current skin, then in
// "default"; empty for none) and its colour. Slots draw in the order the data lists them.
struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;
    Color color;
};

}  // namespace engine
